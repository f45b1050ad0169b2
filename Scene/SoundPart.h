#pragma once

#include "Engine/Audio/SoundSource.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Scene/Scene.h"

namespace Scene {

/// A child object of `parent`, named after the clip, holding a source that plays `Sounds/<clip>`.
Engine::SoundSource* AddSound(Engine::Scene& scene, Engine::GameObject* parent, Engine::AssetRegistry& assets,
                              const char* clip);
/// A child object of `parent` holding a looping source of `Music/<track>`, silent until a
/// screen fades it in.
Engine::SoundSource* AddMusic(Engine::Scene& scene, Engine::GameObject* parent, Engine::AssetRegistry& assets,
                              const char* track);

}  // namespace Scene
