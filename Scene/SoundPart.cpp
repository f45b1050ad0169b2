#include "Scene/SoundPart.h"

#include <string>

namespace Scene {

Engine::SoundSource* AddSound(Engine::Scene& scene, Engine::GameObject* parent, Engine::AssetRegistry& assets,
                              const char* clip) {
    auto* source = scene.CreateObject(clip, parent)->Add<Engine::SoundSource>();
    source->clip = assets.GetClip(std::string("Sounds/") + clip);
    return source;
}

}  // namespace Scene
