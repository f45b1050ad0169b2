#pragma once

namespace Engine {
class PointerRouter;
}

namespace Kiv::Entities {
class Button;
}

namespace App {

/// True when a finger at the button's centre would reach it: it is shown and no screen or popup
/// drawn over it covers that point. Whether it is interactable is asked separately.
bool IsReachable(const Engine::PointerRouter& router, const Kiv::Entities::Button& button);

}  // namespace App
