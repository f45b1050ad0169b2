#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "Kiv/Application/Environment.h"
#include "Scene/SceneValues.h"

namespace Tests {

/// The scene's tuning values as the game ships them, read straight from the source tree's
/// Resources/Json/scene.json (no resource folder needs to be installed).
inline nlohmann::json ShippedSceneJson() {
    std::ifstream file(STAIRFALL_SOURCE_DIR "/Resources/Json/scene.json");
    return nlohmann::json::parse(file);
}

inline Scene::SceneValues ShippedSceneValues() { return ShippedSceneJson().get<Scene::SceneValues>(); }

/// Gives a director built without the scene the shipped colour schemes, as the builder does.
inline void UseShippedSchemes(Kiv::Application::Environment& environment) {
    ShippedSceneValues().environment.ApplyTo(environment);
}

}  // namespace Tests
