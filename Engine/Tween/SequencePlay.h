#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

enum class SequenceState : uint8_t {
    FREE,   // in the pool, no handle reaches it
    ALIVE,  // playing, paused or waiting for its first update
    DEAD,   // completed or killed; recycled at the end of the next update
};

/// How the current step of a sequence writes on each update.
enum class StepWrite : uint8_t {
    NONE,           // a wait or a callback: nothing to write
    FIELD_FROM_TO,  // the tween's floats in place from..to, from the copy below
    FIELD_ADDED,    // the tween's floats in place adding each change, from the copy below
    RECORD,         // through the tween's record (TweenRecord::Apply)
};

/// What an update of a playing sequence reads and writes, one cache line a sequence, kept apart
/// from the rest of the sequence in an array the update walks: the sequence's clock and, copied
/// there when a tween's step begins, the tween's ease, target floats and values, so the update
/// of a busy scene reads one line a tween besides the floats it writes.
struct alignas(64) SequencePlay {
    SequenceState state = SequenceState::FREE;
    bool playing : 1 = false;
    bool backwards : 1 = false;    // this loop plays the steps last to first (yoyo)
    bool unscaled : 1 = false;     // advances with unscaled time
    bool stepEntered : 1 = false;  // the current step has begun; the step fields below describe it
    uint8_t stepFieldCount : 3 = 0;
    Ease stepEase = kDefaultEase;
    StepWrite stepWrite = StepWrite::NONE;
    float timeScale = 1.0f;
    // Seconds in double: a long wait summed from frame deltas stays exact to well under a frame.
    double stepElapsed = 0.0;
    float stepDuration = 0.0f;
    float stepInverse = 0.0f;  // 1 / stepDuration, 0 for a step of no length
    float* stepField = nullptr;
    Vec4 stepBase{0.0f};  // FIELD_FROM_TO: the tween's start value; FIELD_ADDED: what it has added so far
    Vec4 stepTo{0.0f};
};

static_assert(sizeof(SequencePlay) == 64, "SequencePlay: the per-update fields fill one cache line");

}  // namespace Engine
