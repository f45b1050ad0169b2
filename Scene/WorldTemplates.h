#pragma once

#include "Engine/Render/AssetRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Application/Controller.h"

namespace Scene {

/// The world's pools with their templates (plates with their ramp, pad and two volumes, finish
/// plates, jump disks, gems, gifts, the seven styles' side decorations, the ball's effect
/// pieces), wired into a new Elements under `root`, and the track generator with its plate
/// component. `canvas` holds the pools of UI pieces (the reward popups' gem icons); `assets`
/// gives the pickups their sound; `cameraTilt` (degrees down) turns the gems' sides to the view.
void BuildWorldPools(Engine::Scene& scene, Kiv::Application::Controller* controller, Engine::GameObject* root,
                     Engine::GameObject* canvas, Engine::AssetRegistry& assets, float cameraTilt);

/// Fills the world pools to the most elements play asks of them over the first frames (see
/// PoolWarmer), and then makes room for them among the children of the world they join when
/// created, so a run never grows a pool or a list (which allocates). Call once the scene is
/// built and set up.
void WarmWorldPools(Kiv::Application::Controller& controller);

}  // namespace Scene
