#pragma once

#include "Engine/Tween/Sequence.h"
#include "Kiv/Tweener.h"

namespace Kiv::Tweener_Delay {

/// Appends a wait of `time` seconds to the node's open sequence; returns that sequence.
Engine::Sequence Delay(Tweener* node, double time);
/// Appends a wait of a random length in [min, max] seconds (both ends included).
Engine::Sequence Delay(Tweener* node, double min, double max);

}  // namespace Kiv::Tweener_Delay
