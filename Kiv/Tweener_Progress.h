#pragma once

#include "Engine/Tween/Tween.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Progress {

/// The UI image's fill amount to `value`; the node needs a UI image.
Engine::Tween Progress(Tweener* node, double time, double value);

}  // namespace Kiv::Tweener_Progress
