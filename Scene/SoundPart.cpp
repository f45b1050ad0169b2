/*
 * Makes sound sources, each on its own new child object, with the clip looked up in the asset
 * registry by folder and name.
 */
#include "Scene/SoundPart.h"

#include <string>

namespace Scene {

Engine::SoundSource* AddSound(Engine::Scene& scene, Engine::GameObject* parent, Engine::AssetRegistry& assets,
                              const char* clip) {
    auto* source = scene.CreateObject(clip, parent)->Add<Engine::SoundSource>();
    source->clip = assets.GetClip(std::string("Sounds/") + clip);
    return source;
}

Engine::SoundSource* AddMusic(Engine::Scene& scene, Engine::GameObject* parent, Engine::AssetRegistry& assets,
                              const char* track) {
    // One string serves as object name and asset path, so the object carries the folder prefix,
    // unlike an AddSound object.
    const std::string name = std::string("Music/") + track;
    auto* source = scene.CreateObject(name, parent)->Add<Engine::SoundSource>();
    source->clip = assets.GetClip(name);
    source->loop = true;
    source->volume = 0.0f;
    return source;
}

}  // namespace Scene
