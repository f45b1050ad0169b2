#pragma once

#include "Engine/Render/AssetRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Entities/Character.h"
#include "Scene/SceneValues.h"

namespace Scene {

/// The ball: a textured sphere with its body and volume, its trails, landing ring, effect
/// emitters, lightning and sounds, under the world root `parent`.
Kiv::Application::Entities::Character* BuildBall(Engine::Scene& scene, Kiv::Application::Controller* controller,
                                                Engine::GameObject* parent, Engine::AssetRegistry& assets,
                                                const BallValues& tuning);

}  // namespace Scene
