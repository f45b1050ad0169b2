#pragma once

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
class MeshRenderer;
}

namespace Scene {

/// A soft dark spot on the surface straight below the ball, so a player sees where a flight
/// will come down: it lies on that surface (tilted with a slope), grows smaller and fainter the
/// higher the ball is, and is gone while the ball is or while nothing solid is below it.
class BallShadow : public Engine::Behaviour {
public:
    /// The ball's object; the spot never takes the ball itself for the ground.
    Engine::GameObject* ball = nullptr;
    const Engine::PhysicsWorld* physics = nullptr;
    /// The spot: a flat picture on its own object.
    Engine::MeshRenderer* spot = nullptr;

    void LateTick() override;
};

/// Builds the spot for the ball of `scene`'s world under `parent` and sets it going.
BallShadow* AttachBallShadow(Engine::Scene& scene, Engine::GameObject* parent, Engine::GameObject* ball,
                             const Engine::PhysicsWorld& physics, Engine::AssetRegistry& assets);

}  // namespace Scene
