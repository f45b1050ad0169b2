#pragma once

#include <cstdint>

namespace Kiv {
class Node;
class Pool;
}  // namespace Kiv

namespace Kiv::Application::Popups {

/// Scatters `count` gem icons from `gems` over `parent`, each at a random point with x in
/// [-400, 400] and y in [lowest, 600]: each pops in, holds a moment, then drops and fades back to
/// the pool. The reward popups play it as they credit.
void GemBurst(Pool* gems, Node* parent, int32_t count, double lowest);

}  // namespace Kiv::Application::Popups
