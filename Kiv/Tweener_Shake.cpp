/*
 * Has the tween library make a shake of the node's position, then queues the finished tween.
 */
#include "Kiv/Tweener_Shake.h"

#include "Engine/Tween/TweenEngine.h"
#include "Kiv/NodeTweenProperties.h"
#include "Kiv/TweenLibrary.h"
#include "Kiv/TweenerStep.h"

namespace Kiv::Tweener_Shake {

Engine::Tween Shake(Tweener* node, double time, double strength, double vibrate, double randomness, bool fade) {
    const Engine::Tween tween = TweenLibrary::Get().Shake(
        NodeTweenProperties::position, node, static_cast<float>(time), Engine::Vec3(static_cast<float>(strength)),
        static_cast<int32_t>(vibrate), static_cast<float>(randomness), fade);
    // This overload takes a ready tween, and it is what records the shake on the node and puts it
    // in the open sequence.
    return TweenerStep::Append(node, tween);
}

}  // namespace Kiv::Tweener_Shake
