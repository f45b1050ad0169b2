#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Function.h"
#include "Engine/Tween/LoopType.h"
#include "Engine/Tween/SequenceId.h"

namespace Engine {

struct TweenRecord;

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

/// One pooled sequence and where its playhead is. The engine owns these; game code reaches
/// them through Sequence handles. Aligned to a cache line, which its hot fields fill.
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
        stepDuration = stepInverse = 0.0f;
        timeScale = 1.0f;
        stepElapsed = loopElapsed = duration = 0.0;
    }

    // Read by every update, kept in the first cache line.
    SequenceState state = SequenceState::FREE;
    bool playing = false;
    bool backwards = false;    // this loop plays the steps last to first (yoyo)
    bool unscaled = false;     // advances with unscaled time
    bool stepEntered = false;  // the current step has begun; the three below describe it
    float timeScale = 1.0f;
    uint64_t createdAt = 0;  // engine updates finished when it was made; it plays from the next one
    // Seconds in double: a long wait summed from frame deltas stays exact to well under a frame.
    double stepElapsed = 0.0;
    double loopElapsed = 0.0;
    TweenRecord* stepTween = nullptr;  // null for a wait or a callback
    float stepDuration = 0.0f;
    float stepInverse = 0.0f;  // 1 / stepDuration, 0 for a step of no length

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
