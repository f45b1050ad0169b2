#include "Scene/BallTemplate.h"

#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PolyLine.h"
#include "Engine/Render/TrailLine.h"
#include "Kiv/Application/Entities/CharacterEmitter.h"
#include "Kiv/Application/Entities/KivChainLightning.h"
#include "Kiv/Application/TrackGeometry.h"
#include "Scene/SoundPart.h"

namespace Scene {

namespace {

using Kiv::Application::Entities::Character;
using Kiv::Application::Entities::CharacterEmitter;

CharacterEmitter* Emitter(Engine::Scene& scene, Engine::GameObject* parent, const char* name) {
    return scene.CreateObject(name, parent)->Add<CharacterEmitter>();
}

Engine::TrailLine* Trail(Engine::Scene& scene, Engine::GameObject* parent, const char* name, Engine::Vec3 offset) {
    Engine::GameObject* object = scene.CreateObject(name, parent);
    object->localPosition = offset;
    auto* trail = object->Add<Engine::TrailLine>();
    trail->time = 0.25f;
    // The camera sits about 9 units from the ball, and a steep fall streams the trail straight
    // at it: a short tail keeps it from spreading over the track the ball is falling towards.
    trail->maxLength = 4.0f;
    trail->startWidth = 0.5f;
    trail->material.unlit = true;
    return trail;
}

void BoltLine(Engine::GameObject* bolt, float width, Engine::Rgba color) {
    auto* line = bolt->Add<Engine::PolyLine>();
    line->width = width;
    line->startColor = line->endColor = color;
    line->material.unlit = true;
    line->material.additive = true;
}

}  // namespace

Character* BuildBall(Engine::Scene& scene, Kiv::Application::Controller* controller, Engine::GameObject* parent,
                     Engine::AssetRegistry& assets, const BallValues& tuning) {
    Engine::GameObject* object = scene.CreateObject("Character", parent);
    object->tag = "CHARACTER";
    auto* mesh = object->Add<Engine::MeshRenderer>(Engine::MeshKind::SPHERE);
    mesh->size = Engine::Vec3(2.0f * Kiv::Application::TrackGeometry::kBallRadius);
    // After its trails and effects, so they pass behind it rather than over it.
    mesh->sortingOrder = 1;
    object->Add<Engine::SphereVolume>()->radius = Kiv::Application::TrackGeometry::kBallRadius;
    auto* body = object->Add<Engine::PhysicsBody>();
    body->freezeRotation = true;
    body->continuous = true;
    body->material.friction = 0.0f;
    body->material.bounciness = 0.0f;
    auto* ball = object->Add<Character>();
    ball->controller = controller;
    // Forward speed in the air: enough to keep up with a track that falls 1.25 per unit forward.
    ball->speedMin = tuning.speedMin;
    ball->speedStart = tuning.speedStart;

    // What follows the ball without turning with it: effects, sounds, the landing ring.
    Engine::GameObject* content = scene.CreateObject("BallContent", parent);
    ball->content = content->Add<Kiv::Entity>();
    ball->content->autocreate = true;
    Engine::GameObject* ring = scene.CreateObject("LandingRing", content);
    auto* ringMesh = ring->Add<Engine::MeshRenderer>(Engine::MeshKind::RING);
    ringMesh->size = {3.0f, 0.1f, 3.0f};
    ringMesh->material.unlit = true;
    ball->decoration = ring->Add<Kiv::Entity>();

    ball->fireParticles = Emitter(scene, content, "Fire");
    ball->linghtParticles = Emitter(scene, content, "Light");
    ball->teleParticles = Emitter(scene, content, "Teleport");
    ball->shuiParticles = Emitter(scene, content, "Water");
    ball->snowParticles = Emitter(scene, content, "Snow");
    ball->huaParticles = Emitter(scene, content, "Flowers");
    ball->teleFollowParticles = Emitter(scene, content, "TeleportFollow");
    ball->teleHitParticles = Emitter(scene, content, "TeleportHit");
    // Low on the ball's sides, so they stream out from under it.
    ball->trail1 = Trail(scene, object, "Trail1", {-0.45f, -0.4f, 0.0f});
    ball->trail2 = Trail(scene, object, "Trail2", {0.45f, -0.4f, 0.0f});
    KivChainLightning** lights[] = {&ball->uvLight1, &ball->uvLight2, &ball->uvLight3};
    for (KivChainLightning** light : lights) {
        Engine::GameObject* bolt = scene.CreateObject("Lightning", content);
        // A white-blue core over two wider, fainter layers of glow, all adding light.
        BoltLine(bolt, 0.35f, {0.85f, 0.95f, 1.0f, 1.0f});
        BoltLine(bolt, 1.2f, {0.45f, 0.7f, 1.0f, 0.35f});
        BoltLine(bolt, 2.8f, {0.35f, 0.55f, 1.0f, 0.14f});
        *light = bolt->Add<KivChainLightning>();
        (*light)->start = object;
    }
    ball->audioSources.boost = AddSound(scene, content, assets, "boost");
    ball->audioSources.plate = AddSound(scene, content, assets, "plate");
    ball->audioSources.trampoline = AddSound(scene, content, assets, "trampoline");
    return ball;
}

}  // namespace Scene
