/*
 * Queues position tweens on a node, either to a target or by an offset; both animate the same
 * property and differ in the tween mode.
 */
#include "Kiv/Tweener_Move.h"

#include "Kiv/NodeTweenProperties.h"
#include "Kiv/TweenerStep.h"

namespace Kiv::Tweener_Move {

Engine::Tween Move(Tweener* node, double time, double x, double y, double z) {
    return TweenerStep::Append(node, NodeTweenProperties::position, TweenerStep::Vector(x, y, z), time, Engine::TweenMode::ABSOLUTE);
}

Engine::Tween MoveBy(Tweener* node, double time, double x, double y, double z) {
    return TweenerStep::Append(node, NodeTweenProperties::position, TweenerStep::Vector(x, y, z), time, Engine::TweenMode::RELATIVE);
}

// The zero is an offset, not a target, so the node keeps its depth.
Engine::Tween MoveBy(Tweener* node, double time, double x, double y) { return MoveBy(node, time, x, y, 0.0); }

}  // namespace Kiv::Tweener_Move
