/*
 * Steps the scene's particles and trails by one frame's time, emitters before trails.
 */
#include "Engine/Render/Effects.h"

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/TrailLine.h"
#include "Engine/Scene/Scene.h"

namespace Engine::Effects {

void Advance(const Scene& scene, float delta) {
    for (Component* part : scene.PartsOf<ParticleEmitter>()) {
        auto* emitter = static_cast<ParticleEmitter*>(part);
        if (emitter->enabled && emitter->gameObject->ActiveInHierarchy()) emitter->Simulate(delta);
    }
    // Unlike emitters, trails are advanced without checking whether their object is active.
    for (Component* part : scene.PartsOf<TrailLine>()) static_cast<TrailLine*>(part)->Advance(delta);
}

}  // namespace Engine::Effects
