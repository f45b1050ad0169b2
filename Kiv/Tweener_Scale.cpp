/*
 * Queues scale tweens on a node; the single-number forms pass the same value for all three axes.
 */
#include "Kiv/Tweener_Scale.h"

#include "Kiv/NodeTweenProperties.h"
#include "Kiv/TweenerStep.h"

namespace Kiv::Tweener_Scale {

Engine::Tween Scale(Tweener* node, double time, double x, double y, double z) {
    return TweenerStep::Append(node, NodeTweenProperties::localScale, TweenerStep::Vector(x, y, z), time, Engine::TweenMode::ABSOLUTE);
}

Engine::Tween Scale(Tweener* node, double time, double scale) { return Scale(node, time, scale, scale, scale); }

// The amounts are added, not multiplied: from a scale of 1, an amount of 0.5 ends at 1.5 and an
// amount of 2 ends at 3.
Engine::Tween ScaleBy(Tweener* node, double time, double x, double y, double z) {
    return TweenerStep::Append(node, NodeTweenProperties::localScale, TweenerStep::Vector(x, y, z), time, Engine::TweenMode::RELATIVE);
}

Engine::Tween ScaleBy(Tweener* node, double time, double scale) { return ScaleBy(node, time, scale, scale, scale); }

}  // namespace Kiv::Tweener_Scale
