/*
 * Adds waits to a node's open sequence; a random length is drawn once, at the call, so a looping
 * sequence repeats the same wait.
 */
#include "Kiv/Tweener_Delay.h"

#include "Kiv/Math.h"

namespace Kiv::Tweener_Delay {

Engine::Sequence Delay(Tweener* node, double time) {
    Engine::Sequence sequence = node->GetSequence();
    sequence.AppendInterval(static_cast<float>(time));
    return sequence;
}

Engine::Sequence Delay(Tweener* node, double min, double max) {
    return Delay(node, Math::Random(min, max));
}

}  // namespace Kiv::Tweener_Delay
