#pragma once

#include "Engine/Render/AssetRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Application/Controller.h"
#include "Scene/ButtonDirectory.h"
#include "Scene/SceneValues.h"

namespace Scene {

/// Builds the game's objects, wires every reference the controller holds, names the buttons in
/// `buttons` and initialises everything. Returns the controller.
Kiv::Application::Controller* BuildGameScene(Engine::Scene& scene, const SceneValues& values, ButtonDirectory& buttons,
                                             Engine::AssetRegistry& assets);

}  // namespace Scene
