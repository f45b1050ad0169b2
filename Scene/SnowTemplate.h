#pragma once

#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Scene.h"

namespace Scene {

/// The winter track's snow: soft white flakes drifting down around the view, on a child of
/// `rig` (the camera's rig, which follows the ball without its tilt) so they stay in sight at
/// any speed. Stopped until the track asks for it.
Engine::ParticleEmitter* BuildSnow(Engine::Scene& scene, Engine::GameObject* rig, Engine::AssetRegistry& assets);

}  // namespace Scene
