#include "Scene/BallShadow.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/TrackGeometry.h"
#include "Kiv/Math.h"

namespace Scene {

namespace {

// How far below the ball a surface still takes its shadow, and the spot at the ball's feet.
constexpr float kReach = 250.0f;
constexpr float kFullSize = 2.4f;
constexpr float kFullAlpha = 0.4f;
// Heights above the surface over which the spot shrinks and fades to its least.
constexpr float kFadeHeight = 60.0f;
constexpr float kLeast = 0.4f;
// Just above the surface, so the spot never sinks into it.
constexpr float kLift = 0.06f;

}  // namespace

void BallShadow::LateTick() {
    Engine::GameObject* holder = spot->gameObject;
    const bool ballShown = ball->ActiveInHierarchy();
    Engine::PhysicsWorld::Hit hit;
    const Engine::Vec3 from = ball->WorldPosition();
    const bool found = ballShown && physics->CastRay(from, from - Engine::Vec3(0.0f, kReach, 0.0f), ball->Id(), hit);
    spot->enabled = found;
    if (!found) return;
    const float height = std::max(0.0f, from.y - hit.point.y - Kiv::Application::TrackGeometry::kBallRadius);
    const float t = 1.0f - (1.0f - kLeast) * std::min(1.0f, height / kFadeHeight);
    holder->SetWorldPosition(hit.point + hit.normal * kLift);
    // The picture faces -z; tipping it by φ about x turns that to (0, sin φ, -cos φ): the normal.
    holder->localRotation = {static_cast<float>(Kiv::Math::Rad2Deg(std::atan2(hit.normal.y, -hit.normal.z))), 0.0f, 0.0f};
    holder->localScale = Engine::Vec3(kFullSize * t);
    spot->material.color.a = kFullAlpha * t;
}

BallShadow* AttachBallShadow(Engine::Scene& scene, Engine::GameObject* parent, Engine::GameObject* ball,
                             const Engine::PhysicsWorld& physics, Engine::AssetRegistry& assets) {
    Engine::GameObject* object = scene.CreateObject("BallShadow", parent);
    auto* spot = scene.CreateObject("Spot", object)->Add<Engine::MeshRenderer>(Engine::MeshKind::QUAD);
    spot->material.unlit = true;
    spot->material.color = {0.0f, 0.0f, 0.0f, kFullAlpha};
    spot->material.mainTexture = assets.GetTexture("UI/circle");
    spot->enabled = false;
    auto* shadow = object->Add<BallShadow>();
    shadow->ball = ball;
    shadow->physics = &physics;
    shadow->spot = spot;
    scene.InitializePending();
    return shadow;
}

}  // namespace Scene
