#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Function.h"
#include "Engine/Tween/LoopType.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Misc {

/// Each appends to (or sets on) the node's open sequence, opening one if needed; returns null.

/// A callback step, run when the sequence reaches it.
std::nullptr_t Finish(Tweener* node, Engine::Action callback);
/// Runs each time one loop of the sequence ends.
std::nullptr_t Complete(Tweener* node, Engine::Action callback);
/// Loops forever, restarting.
std::nullptr_t Loops(Tweener* node);
std::nullptr_t Loops(Tweener* node, Engine::LoopType type);
/// `count` loops (-1: forever) of the given kind.
std::nullptr_t Loops(Tweener* node, int32_t count, Engine::LoopType type);
/// Names the sequence (its id).
std::nullptr_t Name(Tweener* node, std::string_view name);

}  // namespace Kiv::Tweener_Misc
