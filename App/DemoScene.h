#pragma once

namespace Engine {
class AssetRegistry;
class Clock;
class Scene;
}  // namespace Engine

namespace App {

/// Builds the engine's demo into an empty scene: a lit, fogged staircase of textured boxes
/// with a textured ball hopping down it (trail, sparks at each landing, a sound), the other
/// built-in meshes, a sprite, a 3D text and a lightning line; over it a UI panel with
/// Cyrillic and Turkish text, a row of icons, a radial fill, a ball preview drawn in the UI,
/// and a button that changes colour under the pointer. The demo's behaviours read `clock`.
void BuildDemoScene(Engine::Scene& scene, Engine::AssetRegistry& assets, const Engine::Clock& clock);

}  // namespace App
