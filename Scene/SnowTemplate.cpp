#include "Scene/SnowTemplate.h"

namespace Scene {

namespace {
constexpr uint64_t kSnowSeed = 0x5A0F1A4E;
}  // namespace

Engine::ParticleEmitter* BuildSnow(Engine::Scene& scene, Engine::GameObject* rig, Engine::AssetRegistry& assets) {
    Engine::GameObject* object = scene.CreateObject("Snow", rig);
    // Above and ahead of the ball, where the camera looks.
    object->localPosition = {0.0f, 12.0f, 25.0f};
    auto* snow = object->Add<Engine::ParticleEmitter>(480);
    snow->looping = true;
    snow->rate = 90.0f;
    snow->lifetimeMin = 3.5f;
    snow->lifetimeMax = 5.0f;
    snow->speedMin = 3.0f;
    snow->speedMax = 6.0f;
    snow->sizeMin = 0.35f;
    snow->sizeMax = 0.8f;
    snow->startColor = {1.0f, 1.0f, 1.0f, 0.95f};
    snow->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    snow->direction = {0.0f, -1.0f, 0.0f};
    snow->spreadAngle = 25.0f;
    snow->emitRadius = 28.0f;
    // Flakes move with the rig: left in the world they would fall behind a fast ball at once.
    snow->worldSpace = false;
    snow->material.unlit = true;
    // Snow falls from the menu on: drawing from the game's generator, it would change the
    // track a seed builds.
    snow->UseOwnRandom(kSnowSeed);
    snow->material.mainTexture = assets.GetTexture("Effects/particle");
    return snow;
}

}  // namespace Scene
