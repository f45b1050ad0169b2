/*
 * Adjusts a node's open sequence as a whole, except for Finish, which adds one more step to it.
 */
#include "Kiv/Tweener_Misc.h"

namespace Kiv::Tweener_Misc {

// The callback goes after the steps appended so far, so anything appended later waits behind it.
std::nullptr_t Finish(Tweener* node, Engine::Action callback) {
    node->GetSequence().AppendCallback(std::move(callback));
    return nullptr;
}

std::nullptr_t Complete(Tweener* node, Engine::Action callback) {
    node->GetSequence().OnStepComplete(std::move(callback));
    return nullptr;
}

std::nullptr_t Loops(Tweener* node) { return Loops(node, -1, Engine::LoopType::RESTART); }

std::nullptr_t Loops(Tweener* node, Engine::LoopType type) { return Loops(node, -1, type); }

// The shorter overloads end here with a count of -1.
std::nullptr_t Loops(Tweener* node, int32_t count, Engine::LoopType type) {
    node->GetSequence().SetLoops(count, type);
    return nullptr;
}

std::nullptr_t Name(Tweener* node, std::string_view name) {
    node->GetSequence().SetId(name);
    return nullptr;
}

}  // namespace Kiv::Tweener_Misc
