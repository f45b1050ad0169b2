/*
 * Adds a tween to the node's open sequence, opening one if needed, and records it as the node's
 * latest tween. Successive calls share that sequence until Tweener::Sequence closes it or it is
 * destroyed.
 */
#include "Kiv/TweenerStep.h"

#include "Engine/Tween/TweenEngine.h"
#include "Kiv/TweenLibrary.h"

namespace Kiv::TweenerStep {

Engine::Tween Append(Tweener* node, const Engine::TweenProperty& property, const Engine::Vec4& value, double time,
                     Engine::TweenMode mode) {
    Engine::Sequence sequence = node->GetSequence();
    Engine::Tween tween = TweenLibrary::Get().To(property, node, value, static_cast<float>(time), mode);
    node->SetTween(tween);
    sequence.Append(tween);
    return tween;
}

Engine::Tween Append(Tweener* node, Engine::Tween tween) {
    Engine::Sequence sequence = node->GetSequence();
    node->SetTween(tween);
    sequence.Append(tween);
    return tween;
}

}  // namespace Kiv::TweenerStep
