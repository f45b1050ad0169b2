#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"

namespace Kiv {
class Node;
class Pool;
}  // namespace Kiv

/// What the gem reward popups share: the entrance of the reward and the burst of gems.
namespace Kiv::Application::Popups {

/// The reward's entrance: the gem icon pops in after 0.5 s, when `burst` runs; the glow grows in
/// after 0.3 s to a faint 0.4 and keeps turning 10 degrees a second; the ring grows in after 0.2 s.
void ShowReward(Node* currency, Node* glow, Node* ring, Engine::Action burst);

/// Scatters `count` gem icons from `gems` over `parent`, each at a random point with x in
/// [-400, 400] and y in [lowest, 600]: each pops in, holds a moment, then drops and fades back to
/// the pool. The reward popups play it as they credit.
void GemBurst(Pool* gems, Node* parent, int32_t count, double lowest);

}  // namespace Kiv::Application::Popups
