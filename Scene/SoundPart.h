#pragma once

#include "Engine/Audio/SoundSource.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Scene/Scene.h"

namespace Scene {

/// A child object of `parent`, named after the clip, holding a source that plays `Sounds/<clip>`.
Engine::SoundSource* AddSound(Engine::Scene& scene, Engine::GameObject* parent, Engine::AssetRegistry& assets,
                              const char* clip);

}  // namespace Scene
