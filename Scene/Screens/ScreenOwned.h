#pragma once

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Scene/GameObject.h"

namespace Scene {

/// A part its screen creates and fades itself (a button, a label): not created on its first
/// frame, and fading as a whole. Returns the part.
template <typename Part>
Part* ScreenOwned(Part* part) {
    part->autocreate = false;
    part->gameObject->template Add<Engine::CanvasGroup>();
    return part;
}

}  // namespace Scene
