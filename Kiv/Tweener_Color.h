#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Tween/Tween.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Color {

/// Alpha to `fade` on the first of: fade group, sprite renderer, UI image, UI text, renderer
/// material. Appends nothing and returns a null tween when the node has none of them.
Engine::Tween Fade(Tweener* node, double time, double fade);
/// Colour to the target on the first of: camera background, sprite renderer, mesh material,
/// material slot, UI image, UI text; a null tween when none.
Engine::Tween Color(Tweener* node, double time, const Engine::Rgba& color);
Engine::Tween Color(Tweener* node, double time, double r, double g, double b, double a);

}  // namespace Kiv::Tweener_Color
