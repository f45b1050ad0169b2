#pragma once

namespace Kiv {
class Node;
}

namespace Kiv::Application::Misc::Refusal {

/// Shakes the node sideways (by +10, -20, +20, -10 along x, 0.1 s each) after `delay`
/// seconds: the answer to a tap that cannot be served. A shake still running is left to
/// finish instead of stacking a second one, so the node always comes back to its place.
void Shake(Node* node, double delay = 0.0);

}  // namespace Kiv::Application::Misc::Refusal
