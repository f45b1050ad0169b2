/*
 * Queues a tween of the layout rectangle's size delta to an absolute width and height, with the
 * unused third component at zero.
 */
#include "Kiv/Tweener_Size.h"

#include "Kiv/NodeTweenProperties.h"
#include "Kiv/TweenerStep.h"

namespace Kiv::Tweener_Size {

Engine::Tween Size(Tweener* node, double time, double x, double y) {
    return TweenerStep::Append(node, NodeTweenProperties::sizeDelta, TweenerStep::Vector(x, y, 0.0), time,
                               Engine::TweenMode::ABSOLUTE);
}

}  // namespace Kiv::Tweener_Size
