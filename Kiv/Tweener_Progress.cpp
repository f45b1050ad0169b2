/*
 * Queues a tween of an image's fill amount, an absolute target carried in the vector's first
 * component with the others at zero.
 */
#include "Kiv/Tweener_Progress.h"

#include "Kiv/NodeTweenProperties.h"
#include "Kiv/TweenerStep.h"

namespace Kiv::Tweener_Progress {

Engine::Tween Progress(Tweener* node, double time, double value) {
    return TweenerStep::Append(node, NodeTweenProperties::fillAmount, TweenerStep::Vector(value, 0.0, 0.0), time,
                               Engine::TweenMode::ABSOLUTE);
}

}  // namespace Kiv::Tweener_Progress
