#pragma once

#include "Engine/Tween/Tween.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Move {

/// UI objects: the anchored position to (x, y, z); others: the local position.
Engine::Tween Move(Tweener* node, double time, double x, double y, double z);
/// Moves the local position by the offset; relative moves running at once add up.
Engine::Tween MoveBy(Tweener* node, double time, double x, double y, double z);
Engine::Tween MoveBy(Tweener* node, double time, double x, double y);

}  // namespace Kiv::Tweener_Move
