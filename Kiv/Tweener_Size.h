#pragma once

#include "Engine/Tween/Tween.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Size {

/// The layout rectangle's size delta to (x, y); the node needs a layout rectangle.
Engine::Tween Size(Tweener* node, double time, double x, double y);

}  // namespace Kiv::Tweener_Size
