#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Function.h"
#include "Engine/Tween/LoopType.h"
#include "Engine/Tween/SequenceId.h"
#include "Engine/Tween/SequencePlay.h"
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

/// One pooled sequence: its steps, loops and what only a step's beginning or end reads. Its
/// per-update fields are its SequencePlay. The engine owns these; game code reaches them through
/// Sequence handles.
struct SequenceRecord {
    /// Most sequences have a few steps: room for them is made once, when the pool grows.
    static constexpr std::size_t kReservedSteps = 4;

    SequenceRecord() { steps.reserve(kReservedSteps); }

    /// Forgets everything but the generation and the steps' storage, for reuse.
    void Reset() {
        steps.clear();
        onStepComplete = nullptr;
        id.Clear();
        target = nullptr;
        *play = SequencePlay{};
        loopType = LoopType::RESTART;
        loops = 1;
        completedLoops = 0;
        step = stepIndex = 0;
        stepTween = nullptr;
        loopStepStart = duration = 0.0;
    }

    /// Writes the current step's tween at `position` (0..1 of its duration); `backwards` while a
    /// yoyo plays back. Nothing for a wait or a callback. `now` is this sequence's play, handed
    /// in by the walk so the update reads nothing of this record for a tween written in place
    /// with an ease that has no curve.
    [[gnu::always_inline]] void ApplyStep(SequencePlay& now, float position, bool backwards) {
        if (now.stepWrite == StepWrite::NONE) return;
        if (now.stepWrite == StepWrite::RECORD) {
            stepTween->Apply(position, backwards);
            return;
        }
        const float e = Easing::Evaluate(now.stepEase, position, stepCurve);
        if (now.stepWrite == StepWrite::FIELD_FROM_TO) {
            FieldWrite::FromTo(now.stepField, now.stepFieldCount, now.stepBase, now.stepTo, e);
        } else {
            FieldWrite::Added(now.stepField, now.stepFieldCount, now.stepBase, now.stepTo, e);
        }
    }

    /// Makes `tween` (null for a wait or a callback) the current step's, after its Enter. A tween
    /// writing its target's floats in place is copied into the play and plays from there.
    void EnterTween(TweenRecord* tween) {
        stepTween = tween;
        if (tween == nullptr) {
            play->stepWrite = StepWrite::NONE;
            return;
        }
        if (tween->write == TweenWrite::FIELD_FROM_TO) {
            play->stepWrite = StepWrite::FIELD_FROM_TO;
            play->stepBase = tween->from;
        } else if (tween->write == TweenWrite::FIELD_ADDED) {
            play->stepWrite = StepWrite::FIELD_ADDED;
            play->stepBase = tween->applied;
        } else {
            play->stepWrite = StepWrite::RECORD;
            return;
        }
        play->stepField = tween->field;
        play->stepFieldCount = tween->fieldCount & 7u;
        play->stepTo = tween->to;
        play->stepEase = tween->ease;
        stepCurve = tween->curve;
    }

    /// Hands what the copy added so far back to the tween's record, which loops and silencing read.
    void LeaveTween() {
        if (play->stepWrite == StepWrite::FIELD_ADDED) stepTween->applied = play->stepBase;
    }

    /// True while `tween` is the current step and plays from the copy in the play.
    bool PlaysFromCopy(const TweenRecord& tween) const {
        return play->stepEntered && stepTween == &tween &&
               (play->stepWrite == StepWrite::FIELD_FROM_TO || play->stepWrite == StepWrite::FIELD_ADDED);
    }

    /// The per-update fields, in the engine's array of them that the update walks; never moves.
    SequencePlay* play = nullptr;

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

}  // namespace Engine
