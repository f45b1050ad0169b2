#pragma once

#include "Engine/Core/Function.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

/// The colour of the full-screen pages (store, settings).
inline constexpr Engine::Rgba kPageColour{0.11f, 0.12f, 0.21f, 1.0f};

/// A full-screen cover of the page colour in a fading group that takes every touch; returns
/// the group's node, created when `created`.
Kiv::Entity* BuildBackdrop(UiKit& kit, Engine::GameObject* parent, const char* name, bool created);

/// The round closing button in the page's top-right corner, registered as `id`.
Kiv::Entities::Button* BuildCornerClose(UiKit& kit, Engine::GameObject* page, const char* id, Engine::Action onClick);

}  // namespace Scene
