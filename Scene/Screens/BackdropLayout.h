#pragma once

#include "Scene/Screens/UiKit.h"

namespace Kiv {
class Entity;
}

namespace Scene {

/// The full-screen backdrop between the world and the screens: a dark panel, live and clear at
/// start, that the screens fade in to dim the scenery behind them. It lets touches through, so
/// steering works whatever its fade.
Kiv::Entity* BuildBackdrop(UiKit& kit, Engine::GameObject* canvas);
/// The full-screen cover the fade-through transitions flash over everything: white, hidden at
/// start, taking the touches while it is up.
Kiv::Entity* BuildForeground(UiKit& kit, Engine::GameObject* canvas);

}  // namespace Scene
