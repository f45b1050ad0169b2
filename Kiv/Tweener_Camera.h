#pragma once

#include "Engine/Tween/Tween.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Camera {

/// The camera's field of view to `value` degrees; the node needs a camera.
Engine::Tween Field(Tweener* node, double time, double value);

}  // namespace Kiv::Tweener_Camera
