#pragma once

#include "Engine/Tween/Tween.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Shake {

/// Shakes the local position by up to `strength` on every axis through `vibrate` oscillations
/// (truncated), each turned by up to `randomness` degrees; with `fade` the shake dies out.
Engine::Tween Shake(Tweener* node, double time, double strength, double vibrate, double randomness, bool fade);

}  // namespace Kiv::Tweener_Shake
