#pragma once

namespace Kiv {
class Node;
class Pool;
}  // namespace Kiv

namespace Kiv::Application::Popups {

/// Bursts 100 gem sprites from `gems` over `parent`: each appears at a random x in [-400, 400]
/// and y in [yMin, yMax], pops to full size, then drops away, fades and goes back to the pool.
void BurstGems(Pool* gems, Node* parent, double yMin, double yMax);

}  // namespace Kiv::Application::Popups
