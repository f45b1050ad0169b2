#pragma once

namespace Engine {

class Scene;

/// The per-frame step of the scene's visual effects: every particle emitter of an active
/// object is simulated and every trail ages and samples its object. Runs after LateTick and
/// before drawing, headless too, so a seeded run draws the same random numbers either way.
namespace Effects {

void Advance(const Scene& scene, float delta);

}  // namespace Effects
}  // namespace Engine
