#pragma once

#include <cstdint>

#include "Engine/Tween/Sequence.h"

namespace Kiv::Audio {

/// A pitch ladder: repeated uses in quick succession climb by a step each; after `pause`
/// seconds without a use it falls back to 1.
struct State {
    /// Seconds of quiet after which the ladder falls back to its start.
    double pause = 0.5;
    double value = 1.0;
    int32_t index = 0;
    /// The pending fall-back timer.
    Engine::Sequence sequence;

    /// Counts a use and climbs by `step`; returns the value before this climb.
    double Update(double step);
    void Reset() {
        index = 0;
        value = 1.0;
    }
};

}  // namespace Kiv::Audio
