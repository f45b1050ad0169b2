#pragma once

#include "Scene/Screens/UiKit.h"

namespace Kiv::Application {
class Controller;
}

namespace Scene {

/// A pill showing the gem icon and the player's gems, kept up to date; returns its node (for
/// screens that animate or shake it).
Kiv::Entity* BuildGemPanel(UiKit& kit, Engine::GameObject* parent, Kiv::Application::Controller* controller,
                           const Place& place);

}  // namespace Scene
