/*
 * Queues a field-of-view tween on a node: the single number travels in the vector's first
 * component, with the rest left at zero.
 */
#include "Kiv/Tweener_Camera.h"

#include "Kiv/NodeTweenProperties.h"
#include "Kiv/TweenerStep.h"

namespace Kiv::Tweener_Camera {

Engine::Tween Field(Tweener* node, double time, double value) {
    return TweenerStep::Append(node, NodeTweenProperties::fieldOfView, TweenerStep::Vector(value, 0.0, 0.0), time,
                               Engine::TweenMode::ABSOLUTE);
}

}  // namespace Kiv::Tweener_Camera
