#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Function.h"
#include "Engine/Tween/LoopType.h"
#include "Engine/Tween/SequenceId.h"
#include "Engine/Tween/TweenRecord.h"

namespace Engine {

enum class StepKind : uint8_t { TWEEN, WAIT, CALLBACK };

/// One step of a sequence: a tween (by pool index), a wait, or a callback of no length.
struct SequenceStep {
    StepKind kind = StepKind::WAIT;
    float duration = 0.0f;
    uint32_t tween = 0;
    Action callback;
};

enum class SequenceState : uint8_t {
    FREE,   // in the pool, no handle reaches it
    ALIVE,  // playing, paused or waiting for its first update
    DEAD,   // completed or killed; recycled at the end of the next update
};

/// How the current step of a sequence writes on each update.
enum class StepWrite : uint8_t {
    NONE,           // a wait or a callback: nothing to write
    FIELD_FROM_TO,  // the tween's floats in place from..to, from the copy in the sequence's first line
    FIELD_ADDED,    // the tween's floats in place adding each change, from that copy
    RECORD,         // through the tween's record (TweenRecord::Apply)
};

/// One pooled sequence and where its playhead is. The engine owns these; game code reaches
/// them through Sequence handles. An update of a playing tween step reads and writes only the
/// first cache line: the sequence's clock and, copied there when the step begins, the tween's
/// ease, target floats and values, so the walk over a busy scene never goes to the tween's record.
struct alignas(64) SequenceRecord {
    /// Most sequences have a few steps: room for them is made once, when the pool grows.
    static constexpr std::size_t kReservedSteps = 4;

    SequenceRecord() { steps.reserve(kReservedSteps); }

    /// Forgets everything but the generation and the steps' storage, for reuse.
    void Reset() {
        steps.clear();
        onStepComplete = nullptr;
        id.Clear();
        target = nullptr;
        state = SequenceState::FREE;
        playing = backwards = unscaled = stepEntered = false;
        loopType = LoopType::RESTART;
        loops = 1;
        completedLoops = 0;
        step = stepIndex = 0;
        stepTween = nullptr;
        stepWrite = StepWrite::NONE;
        stepDuration = stepInverse = 0.0f;
        timeScale = 1.0f;
        stepElapsed = loopStepStart = duration = 0.0;
    }

    /// Writes the current step's tween at `position` (0..1 of its duration); `backwards` while a
    /// yoyo plays back. Nothing for a wait or a callback.
    [[gnu::always_inline]] void ApplyStep(float position, bool backwardsNow) {
        if (stepWrite == StepWrite::NONE) return;
        if (stepWrite == StepWrite::RECORD) {
            stepTween->Apply(position, backwardsNow);
            return;
        }
        const float e = Easing::Evaluate(stepEase, position, stepCurve);
        if (stepWrite == StepWrite::FIELD_FROM_TO) {
            FieldWrite::FromTo(stepField, stepFieldCount, stepBase, stepTo, e);
        } else {
            FieldWrite::Added(stepField, stepFieldCount, stepBase, stepTo, e);
        }
    }

    /// Makes `tween` (null for a wait or a callback) the current step's, after its Enter. A tween
    /// writing its target's floats in place is copied into the first line and plays from there.
    void EnterTween(TweenRecord* tween) {
        stepTween = tween;
        if (tween == nullptr) {
            stepWrite = StepWrite::NONE;
            return;
        }
        if (tween->write == TweenWrite::FIELD_FROM_TO) {
            stepWrite = StepWrite::FIELD_FROM_TO;
            stepBase = tween->from;
        } else if (tween->write == TweenWrite::FIELD_ADDED) {
            stepWrite = StepWrite::FIELD_ADDED;
            stepBase = tween->applied;
        } else {
            stepWrite = StepWrite::RECORD;
            return;
        }
        stepField = tween->field;
        stepFieldCount = tween->fieldCount & 7u;
        stepTo = tween->to;
        stepEase = tween->ease;
        stepCurve = tween->curve;
    }

    /// Hands what the copy added so far back to the tween's record, which loops and silencing read.
    void LeaveTween() {
        if (stepWrite == StepWrite::FIELD_ADDED) stepTween->applied = stepBase;
    }

    /// True while `tween` is the current step and plays from the copy in the first line.
    bool PlaysFromCopy(const TweenRecord& tween) const {
        return stepEntered && stepTween == &tween &&
               (stepWrite == StepWrite::FIELD_FROM_TO || stepWrite == StepWrite::FIELD_ADDED);
    }

    // The first cache line: everything an update of a playing tween step reads and writes.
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

    // Read when a step begins or ends, or by the Back and Elastic eases.
    Easing::EaseCurve stepCurve;
    TweenRecord* stepTween = nullptr;  // null for a wait or a callback
    double loopStepStart = 0.0;  // seconds of this loop played before the current step
    uint32_t step = 0;       // steps finished in this loop, in playing order
    uint32_t stepIndex = 0;  // position of the current step in `steps`
    uint32_t generation = 0;
    std::vector<SequenceStep> steps;
    double duration = 0.0;  // one loop
    LoopType loopType = LoopType::RESTART;
    int32_t loops = 1;  // negative: forever
    int32_t completedLoops = 0;
    const void* target = nullptr;
    SequenceId id;
    Action onStepComplete;
};

static_assert(offsetof(SequenceRecord, stepCurve) == 64, "SequenceRecord: the per-update fields must fill the first cache line");

}  // namespace Engine
