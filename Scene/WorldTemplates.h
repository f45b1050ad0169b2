#pragma once

#include "Engine/Render/AssetRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Application/Controller.h"

namespace Scene {

/// The world's pools with their templates (plates with their ramp, pad and two volumes, finish
/// plates, jump disks, gems, gifts, the seven styles' side decorations, the ball's effect
/// pieces), wired into a new Elements under `root`, and the track generator with its plate
/// component. `canvas` holds the pools of UI pieces (the reward popups' gem icons); `assets`
/// gives the pickups their sound.
void BuildWorldPools(Engine::Scene& scene, Kiv::Application::Controller* controller, Engine::GameObject* root,
                     Engine::GameObject* canvas, Engine::AssetRegistry& assets);

}  // namespace Scene
