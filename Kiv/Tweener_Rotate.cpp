/*
 * Queues turns on a node: Rotate aims the world rotation at given angles, while RotateBy adds
 * angles to the local rotation.
 */
#include "Kiv/Tweener_Rotate.h"

#include "Engine/Scene/GameObject.h"
#include "Kiv/NodeTweenProperties.h"
#include "Kiv/TweenerStep.h"

namespace Kiv::Tweener_Rotate {

Engine::Tween Rotate(Tweener* node, double time, double x, double y, double z) {
    return TweenerStep::Append(node, NodeTweenProperties::worldRotation, TweenerStep::Vector(x, y, z), time, Engine::TweenMode::ANGLES);
}

Engine::Tween Rotate(Tweener* node, double time, double rotation) {
    // The x and y are read at the call, not when the tween starts, so turns still waiting in the
    // sequence are not taken into account.
    const Engine::Vec3 local = node->gameObject->localRotation;
    return Rotate(node, time, local.x, local.y, rotation);
}

Engine::Tween RotateBy(Tweener* node, double time, double x, double y, double z) {
    return TweenerStep::Append(node, NodeTweenProperties::localRotation, TweenerStep::Vector(x, y, z), time,
                               Engine::TweenMode::ANGLES_RELATIVE);
}

// Zero x and y add nothing, so only the z angle changes.
Engine::Tween RotateBy(Tweener* node, double time, double rotation) { return RotateBy(node, time, 0.0, 0.0, rotation); }

}  // namespace Kiv::Tweener_Rotate
