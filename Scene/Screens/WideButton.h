#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/MathTypes.h"

namespace Engine {
class GameObject;
}

namespace Kiv::Entities {
class Button;
}

namespace Scene {

class UiKit;

/// A wide labelled button anchored to the bottom edge of `parent`, which its screen raises in
/// itself (so it starts destroyed, with an alpha group to fade). With `video` it carries the
/// rewarded-video mark at its left and the label moves over.
Kiv::Entities::Button* WideButton(UiKit& kit, Engine::GameObject* parent, const char* id, const char* key,
                                  const Engine::Rgba& color, bool video, Engine::Action onClick);

}  // namespace Scene
