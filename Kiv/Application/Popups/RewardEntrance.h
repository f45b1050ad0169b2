#pragma once

#include "Engine/Core/Function.h"

namespace Kiv {
class Node;
}  // namespace Kiv

namespace Kiv::Application::Popups {

/// The gem reward popups' entrance: the gem icon pops in after 0.5 s, when `burst` runs; the glow
/// grows in after 0.3 s to a faint 0.4 and keeps turning 10 degrees a second; the ring grows in
/// after 0.2 s.
void ShowReward(Node* currency, Node* glow, Node* ring, Engine::Action burst);

}  // namespace Kiv::Application::Popups
