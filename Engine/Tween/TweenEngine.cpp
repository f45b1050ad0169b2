/*
 * Plays pooled sequences one step at a time. A new tween waits in the detached list until Append
 * gives it to a sequence; Update then walks the sequences in the order they were made, and Advance
 * enters, writes and finishes steps until the frame's time is used up. Killing or completing only
 * marks a sequence dead, so records and the order list stay valid during callbacks. Recycling at
 * the end of the update returns the slots and raises their generations, which turns old handles
 * stale. Target counts follow along so that KillTarget can skip its walk.
 */
#include "Engine/Tween/TweenEngine.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Fatal.h"

namespace Engine {

namespace {

// Frame deltas summed over a step land within this of its length: the step ends on that update.
constexpr double kTimeEpsilon = 1e-6;

// Tweens are appended right after they are made, so few wait at once.
constexpr std::size_t kReservedDetached = 16;

}  // namespace

TweenEngine::TweenEngine(uint32_t sequenceCapacity, uint32_t tweenCapacity)
    : sequences(sequenceCapacity), plays(sequenceCapacity), tweens(tweenCapacity), targets(sequenceCapacity + tweenCapacity) {
    order.reserve(sequences.Capacity());
    detached.reserve(kReservedDetached);
}

Sequence TweenEngine::CreateSequence() {
    const uint32_t index = sequences.Acquire();
    // Both pools start with the same capacity and are acquired and released in pairs, so they hand
    // out equal indices; the update relies on this to find a sequence's play by its index.
    const uint32_t playIndex = plays.Acquire();
    KIV_ASSERT(playIndex == index, "TweenEngine: sequence %u got play %u; the two pools must move in step", index,
               playIndex);
    // Keeps room for every pooled sequence, so the push below does not reallocate.
    if (order.capacity() < sequences.Capacity()) order.reserve(sequences.Capacity());
    SequenceRecord& sequence = sequences[index];
    sequence.play = &plays[index];
    sequence.play->state = SequenceState::ALIVE;
    sequence.play->playing = true;
    order.push_back(index);
    ++activeCount;
    return Sequence(this, index, sequence.generation);
}

// The tween stays in the detached list until it is appended; an Update that finds it still there
// stops the program. A negative duration becomes 0.
uint32_t TweenEngine::NewTween(TweenKind kind, float duration) {
    const uint32_t index = tweens.Acquire();
    TweenRecord& tween = tweens[index];
    tween.kind = kind;
    tween.duration = std::max(duration, 0.0f);
    tween.SetEase(kDefaultEase, Easing::DefaultAmplitude(kDefaultEase), 0.0f);
    detached.push_back(index);
    return index;
}

Tween TweenEngine::To(const TweenProperty& property, void* target, const Vec4& value, float duration,
                      TweenMode mode) {
    const uint32_t index = NewTween(TweenKind::PROPERTY, duration);
    TweenRecord& tween = tweens[index];
    // Only the address is kept, so the property must outlive the tween.
    tween.property = &property;
    tween.target = target;
    tween.to = value;
    tween.mode = mode;
    CountTarget(tween);
    return Tween(this, index, tween.generation);
}

// No target is named or counted here, so such a tween is stopped through its sequence.
Tween TweenEngine::Float(float from, float to, float duration, Function<void(float)> onValue) {
    const uint32_t index = NewTween(TweenKind::FLOAT, duration);
    TweenRecord& tween = tweens[index];
    tween.from.x = from;
    tween.to.x = to;
    tween.onValue = onValue;
    return Tween(this, index, tween.generation);
}

Tween TweenEngine::Shake(const TweenProperty& property, void* target, float duration, const Vec3& strength,
                         int32_t vibrato, float randomness, bool fade) {
    const uint32_t index = NewTween(TweenKind::SHAKE, duration);
    TweenRecord& tween = tweens[index];
    tween.property = &property;
    tween.target = target;
    tween.shake = ShakeMotion(strength, vibrato, randomness, fade);
    CountTarget(tween);
    return Tween(this, index, tween.generation);
}

SequenceRecord* TweenEngine::FindSequence(uint32_t index, uint32_t generation) {
    if (index >= sequences.Capacity()) return nullptr;
    SequenceRecord& sequence = sequences[index];
    // Dead sequences pass this test, so callers that need a live one must check the state
    // themselves.
    if (sequence.generation != generation || sequence.play->state == SequenceState::FREE) return nullptr;
    return &sequence;
}

// The generation alone decides: it rises when the slot is recycled, so a tween that is killed but
// not yet recycled is still found.
TweenRecord* TweenEngine::FindTween(uint32_t index, uint32_t generation) {
    if (index >= tweens.Capacity()) return nullptr;
    TweenRecord& tween = tweens[index];
    return tween.generation == generation ? &tween : nullptr;
}

void TweenEngine::SetEase(TweenRecord& tween, Ease ease, float amplitude, float period) {
    tween.SetEase(ease, amplitude, period);
    if (tween.sequence < 0) return;
    SequenceRecord& sequence = sequences[static_cast<uint32_t>(tween.sequence)];
    // A step under way may read its ease from the sequence's copy; without the two writes below,
    // the change would wait until the step is next entered.
    if (!sequence.PlaysFromCopy(tween)) return;
    sequence.play->stepEase = tween.ease;
    sequence.stepCurve = tween.curve;
}

bool TweenEngine::IsActive(const TweenRecord& tween) {
    if (tween.killed) return false;
    // A negative sequence index means the tween is not appended yet, which counts as active.
    return tween.sequence < 0 || sequences[static_cast<uint32_t>(tween.sequence)].play->state == SequenceState::ALIVE;
}

void TweenEngine::Append(const Sequence& handle, const Tween& tweenHandle) {
    if (!tweenHandle) return;
    KIV_ASSERT(tweenHandle.engine == this, "Sequence::Append: the tween was made by another TweenEngine");
    TweenRecord* tween = FindTween(tweenHandle.index, tweenHandle.generation);
    if (tween == nullptr) return;
    KIV_ASSERT(tween->sequence < 0,
               "Sequence::Append: the tween is already in a sequence; make a new tween for each step");
    // Done before the sequence is looked up, because the tween leaves the waiting list whether it
    // becomes a step or goes back to the pool.
    ForgetDetached(tweenHandle.index);
    SequenceRecord* sequence = FindSequence(handle.index, handle.generation);
    if (sequence == nullptr || sequence->play->state != SequenceState::ALIVE) {
        // A step for a finished sequence never plays; its tween goes straight back to the pool.
        RecycleTween(tweenHandle.index);
        return;
    }
    tween->sequence = static_cast<int32_t>(handle.index);
    sequence->steps.push_back(SequenceStep{StepKind::TWEEN, tween->duration, tweenHandle.index, {}});
    // Appending during play lengthens the current loop at once.
    sequence->duration += tween->duration;
}

// Both for Sequence::Kill and for a sequence that completed: either way it is done.
void TweenEngine::Kill(SequenceRecord& sequence) {
    // A second call returns here, so the target counts and activeCount go down once per sequence.
    if (sequence.play->state != SequenceState::ALIVE) return;
    if (sequence.target != nullptr) targets.Remove(sequence.target);
    for (const SequenceStep& step : sequence.steps)
        if (step.kind == StepKind::TWEEN) UncountTarget(tweens[step.tween]);
    // Dead rather than free: a callback of this very sequence may be running, and its callers
    // still read the record afterwards.
    sequence.play->state = SequenceState::DEAD;
    sequence.play->playing = false;
    --activeCount;
    recyclePending = true;
}

void TweenEngine::SetTarget(SequenceRecord& sequence, const void* target) {
    if (sequence.target != nullptr) targets.Remove(sequence.target);
    sequence.target = target;
    if (target != nullptr) targets.Add(target);
}

void TweenEngine::CountTarget(TweenRecord& tween) {
    if (tween.target == nullptr) return;
    targets.Add(tween.target);
    tween.counted = true;
}

// The counted flag makes repeated calls harmless: a silenced tween is uncounted by KillTarget,
// then passed here again when its sequence is killed and when it is recycled.
void TweenEngine::UncountTarget(TweenRecord& tween) {
    if (!tween.counted) return;
    targets.Remove(tween.target);
    tween.counted = false;
}

// Inline: the walk below calls this for every playing sequence, and the call costs a tenth of an update.
[[gnu::always_inline]] inline void TweenEngine::Advance(SequenceRecord& sequence, SequencePlay& play, double delta) {
    for (;;) {
        if (!play.stepEntered && !EnterStep(sequence)) return;
        // A step of 0.1 s at 0.09 has 0.01 left: a delta of 0.03 finishes it and carries 0.02 into
        // the next step.
        const double remaining = static_cast<double>(play.stepDuration) - play.stepElapsed;
        if (delta < remaining - kTimeEpsilon) {
            play.stepElapsed += delta;
            const float local = static_cast<float>(play.stepElapsed) * play.stepInverse;
            // A backwards loop mirrors the position: a quarter of the way through the step writes
            // position 0.75.
            sequence.ApplyStep(play, play.backwards ? 1.0f - local : local, play.backwards);
            return;
        }
        // The step ends on this update; what is left of the delta goes on to the next step.
        delta = std::max(delta - remaining, 0.0);
        // A callback that killed or paused the sequence ends the walk here, and the rest of the
        // delta is dropped.
        if (!FinishStep(sequence)) return;
    }
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
    KIV_ASSERT(!updating, "TweenEngine::Update: called from a sequence callback; callbacks must not update the engine");
    KIV_ASSERT(std::isfinite(scaledDelta) && std::isfinite(unscaledDelta),
               "TweenEngine::Update: frame deltas %f and %f must be finite", static_cast<double>(scaledDelta),
               static_cast<double>(unscaledDelta));
    if (!detached.empty()) {
        const TweenRecord& tween = tweens[detached.front()];
        KIV_FATAL("TweenEngine: a tween of %.3f s was made but never appended to a sequence; "
                  "append every tween right after making it",
                  static_cast<double>(tween.duration));
    }
    updating = true;
    // Sequences made since the last update (before it or by callbacks during this walk) sit past
    // `settled` at the end of the list and wait for the next update.
    const std::size_t count = settled;
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t index = order[i];
        SequencePlay& play = plays[index];
        // Tested as the walk reaches each sequence, since a callback of an earlier one may have
        // killed or paused it.
        if (play.state != SequenceState::ALIVE || !play.playing) continue;
        // The sequence's own time scale applies to the unscaled delta too.
        const float delta = (play.unscaled ? unscaledDelta : scaledDelta) * play.timeScale;
        Advance(sequences[index], play, std::max(static_cast<double>(delta), 0.0));
    }
    RecycleInactive();
    // Taken after recycling has shortened the list: 10 settled sequences, 2 new ones and 3
    // finished leave 9 to walk next time.
    settled = order.size();
    updating = false;
}

bool TweenEngine::EnterStep(SequenceRecord& sequence) {
    // The end of the loop is noticed when the next step is wanted, not when the last one finishes,
    // so a step appended by the last callback still plays in this loop. An empty sequence ends its
    // loop at once.
    if (sequence.step >= sequence.steps.size()) {
        if (!EndLoop(sequence)) return false;
        // A loop of no length plays once per update instead of forever.
        if (sequence.duration <= kTimeEpsilon) return false;
    }
    const uint32_t count = static_cast<uint32_t>(sequence.steps.size());
    // With 4 steps, a backwards loop starts at index 3 and ends at index 0.
    sequence.stepIndex = sequence.play->backwards ? count - 1 - sequence.step : sequence.step;
    const SequenceStep& step = sequence.steps[sequence.stepIndex];
    // The hot path reads the step from the sequence itself, not from its list of steps.
    sequence.play->stepDuration = step.duration;
    sequence.play->stepInverse = step.duration > 0.0f ? 1.0f / step.duration : 0.0f;
    TweenRecord* tween = step.kind == StepKind::TWEEN ? &tweens[step.tween] : nullptr;
    sequence.play->stepEntered = true;
    // Enter comes first because EnterTween copies the tween's fields as Enter leaves them.
    if (tween != nullptr) tween->Enter();
    sequence.EnterTween(tween);
    return true;
}

bool TweenEngine::FinishStep(SequenceRecord& sequence) {
    sequence.loopStepStart =
        std::min(sequence.loopStepStart + static_cast<double>(sequence.play->stepDuration), sequence.duration);
    // The clock and step count move on before the last write and the callback, so a callback that
    // asks for Elapsed sees its step as finished. stepIndex still names the finished step until
    // the next one is entered.
    sequence.play->stepElapsed = 0.0;
    sequence.play->stepEntered = false;
    ++sequence.step;
    if (sequence.stepTween != nullptr) {
        // Writes the exact end position, because the frame's time rarely lands on it; a backwards
        // step ends at 0.
        sequence.ApplyStep(*sequence.play, sequence.play->backwards ? 0.0f : 1.0f, sequence.play->backwards);
        // Must follow the last write, or the record would miss the final change that a relative
        // tween added.
        sequence.LeaveTween();
    } else if (sequence.steps[sequence.stepIndex].kind == StepKind::CALLBACK) {
        // A copy: the callback may append to this sequence, which can move its steps.
        const Action callback = sequence.steps[sequence.stepIndex].callback;
        callback();
    }
    return sequence.play->state == SequenceState::ALIVE && sequence.play->playing;
}

bool TweenEngine::EndLoop(SequenceRecord& sequence) {
    // Raised before the callback, so CompletedLoops read inside it includes the loop that just
    // ended.
    ++sequence.completedLoops;
    if (sequence.onStepComplete) {
        // A copy, so the callback may replace itself through OnStepComplete while it runs.
        const Action callback = sequence.onStepComplete;
        callback();
        if (sequence.play->state != SequenceState::ALIVE) return false;
    }
    // Read after the callback, so a loop count set inside it takes effect at once. Counts of 0 and
    // 1 both end after the first loop, and a negative count never ends here.
    if (sequence.loops >= 0 && sequence.completedLoops >= std::max(sequence.loops, 1)) {
        Kill(sequence);
        return false;
    }
    // Runs even when the callback paused the sequence, so that Play later resumes at the first
    // step of the new loop.
    StartNextLoop(sequence);
    return sequence.play->state == SequenceState::ALIVE && sequence.play->playing;
}

void TweenEngine::StartNextLoop(SequenceRecord& sequence) {
    switch (sequence.loopType) {
        case LoopType::RESTART:
            // Last step first, so a property animated by several steps ends on its first start value.
            for (std::size_t i = sequence.steps.size(); i-- > 0;) {
                const SequenceStep& step = sequence.steps[i];
                if (step.kind == StepKind::TWEEN && tweens[step.tween].started) tweens[step.tween].Rewind();
            }
            break;
        case LoopType::YOYO:
            // The first loop plays forwards, the second backwards, the third forwards again.
            sequence.play->backwards = !sequence.play->backwards;
            break;
        case LoopType::INCREMENTAL:
            for (const SequenceStep& step : sequence.steps) {
                if (step.kind == StepKind::TWEEN && tweens[step.tween].started) tweens[step.tween].ShiftByOneLoop();
            }
            break;
    }
    sequence.step = 0;
    sequence.play->stepElapsed = 0.0;
    sequence.loopStepStart = 0.0;
    // Makes the next pass of Advance enter the first step of the new loop.
    sequence.play->stepEntered = false;
}

// Kills the sequences that name the target themselves; in other sequences it silences just the
// matching tweens, whose steps keep their length so that later steps start on time. A null target
// is never counted and returns at once.
void TweenEngine::KillTarget(const void* target) {
    // Most nodes are stopped with nothing left that names them: no walk then.
    if (targets.Count(target) == 0) return;
    for (const uint32_t index : order) {
        SequenceRecord& sequence = sequences[index];
        if (sequence.play->state != SequenceState::ALIVE) continue;
        if (sequence.target == target) {
            Kill(sequence);
            continue;
        }
        for (const SequenceStep& step : sequence.steps) {
            // Waits and callbacks carry tween index 0, which may belong to an unrelated tween; the
            // kind test below leaves them out.
            TweenRecord& tween = tweens[step.tween];
            if (step.kind != StepKind::TWEEN || tween.target != target) continue;
            // A step playing from its sequence's copy goes back to its record, which now writes nothing.
            if (sequence.PlaysFromCopy(tween)) {
                // Must come before the change of stepWrite, which LeaveTween reads to decide
                // whether there is an added amount to hand back.
                sequence.LeaveTween();
                sequence.play->stepWrite = StepWrite::RECORD;
            }
            tween.Silence();
            UncountTarget(tween);
        }
    }
    // Walked from the back because ForgetDetached erases entries: the ones that shift down have
    // already been visited.
    for (std::size_t i = detached.size(); i-- > 0;) {
        const uint32_t index = detached[i];
        if (tweens[index].target != target) continue;
        ForgetDetached(index);
        RecycleTween(index);
    }
    KIV_ASSERT(targets.Count(target) == 0, "TweenEngine::KillTarget: %d records still name the target",
               targets.Count(target));
}

// Drops every sequence and waiting tween without running callbacks. The recycling calls leave both
// lists alone, so each list can be walked first and emptied afterwards.
void TweenEngine::Clear() {
    KIV_ASSERT(!updating, "TweenEngine::Clear: called from a sequence callback; kill the sequences instead");
    for (const uint32_t index : order) RecycleSequence(index);
    order.clear();
    settled = 0;
    recyclePending = false;
    for (const uint32_t index : detached) RecycleTween(index);
    detached.clear();
    activeCount = 0;
}

void TweenEngine::RecycleInactive() {
    if (!recyclePending) return;
    recyclePending = false;
    std::size_t kept = 0;
    for (const uint32_t index : order) {
        if (sequences[index].play->state == SequenceState::ALIVE) {
            // Packs the survivors in place without changing their order: 4, 7, 2 with 7 dead
            // becomes 4, 2.
            order[kept++] = index;
        } else {
            RecycleSequence(index);
        }
    }
    order.resize(kept);
}

void TweenEngine::RecycleSequence(uint32_t index) {
    SequenceRecord& sequence = sequences[index];
    // Clear recycles sequences that are still alive.
    if (sequence.play->state == SequenceState::ALIVE && sequence.target != nullptr) targets.Remove(sequence.target);
    // Must run before Reset, which empties the list of steps.
    for (const SequenceStep& step : sequence.steps) {
        if (step.kind == StepKind::TWEEN) RecycleTween(step.tween);
    }
    sequence.Reset();
    // Handles made before this no longer match, even once the slot is used again.
    ++sequence.generation;
    sequences.Release(index);
    plays.Release(index);
}

void TweenEngine::RecycleTween(uint32_t index) {
    TweenRecord& tween = tweens[index];
    // Comes before Reset because it reads the tween's target and counted flag.
    UncountTarget(tween);
    tween.Reset();
    ++tween.generation;
    tweens.Release(index);
}

void TweenEngine::ForgetDetached(uint32_t tween) {
    // From the back: the tween being appended is nearly always the one made last.
    const auto found = std::find(detached.rbegin(), detached.rend(), tween);
    // A reverse iterator's base is one element further on, so stepping once first gives the found
    // entry: in 5, 8, 3 a match on 8 erases 8, not 3.
    if (found != detached.rend()) detached.erase(std::next(found).base());
}

}  // namespace Engine
