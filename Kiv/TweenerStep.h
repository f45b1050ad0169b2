#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenProperty.h"
#include "Kiv/Tweener.h"

namespace Kiv::TweenerStep {

/// What every animation operation does: make the tween on the node, record it as the node's
/// current tween, append it to the node's open sequence (opening one if needed), return it.
Engine::Tween Append(Tweener* node, const Engine::TweenProperty& property, const Engine::Vec4& value, double time,
                     Engine::TweenMode mode);
/// Three doubles as the single-precision value of a tween.
inline Engine::Vec4 Vector(double x, double y, double z) {
    return Engine::Vec4(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 0.0f);
}

/// The same for a tween the caller already made.
Engine::Tween Append(Tweener* node, Engine::Tween tween);

}  // namespace Kiv::TweenerStep
