#pragma once

#include "Engine/Tween/Tween.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Rotate {

/// The world rotation to the Euler angles, turning the short way.
Engine::Tween Rotate(Tweener* node, double time, double x, double y, double z);
/// Rotate to (current local x, current local y, rotation).
Engine::Tween Rotate(Tweener* node, double time, double rotation);
/// Turns the local rotation by the angles, full turns included; relative turns add up.
Engine::Tween RotateBy(Tweener* node, double time, double x, double y, double z);
Engine::Tween RotateBy(Tweener* node, double time, double rotation);

}  // namespace Kiv::Tweener_Rotate
