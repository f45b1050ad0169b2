#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Function.h"
#include "Engine/Core/MathTypes.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/SequenceRecord.h"
#include "Engine/Tween/StablePool.h"
#include "Engine/Tween/TargetCounts.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenProperty.h"
#include "Engine/Tween/TweenRecord.h"

namespace Engine {

/// Owns every tween and sequence in pools made up front (grown only when exhausted, never freed
/// during play) and advances the sequences once a frame, in the order they were made.
///
/// Timing: a sequence made during frame N (before or inside that frame's Update) first
/// advances in frame N + 1's Update, by that frame's whole delta. Time left over when a step
/// ends goes on to the next steps in the same update, so a chain of short steps keeps its
/// length whatever the frame rate, and a step ends on the update where its time is reached.
///
/// Callbacks (steps, step-complete callbacks, Float tweens) run inside Update and may create,
/// kill, pause or play any sequence, the running one included; a killed sequence stops at once.
/// They must not call Update or Clear.
class TweenEngine {
public:
    explicit TweenEngine(uint32_t sequenceCapacity = 256, uint32_t tweenCapacity = 256);
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    /// A new empty sequence, playing from the next Update on, recycled once it completes or is killed.
    Sequence CreateSequence();

    /// A tween of `property` on `target` over `duration` seconds with the default ease: towards
    /// `value` (ABSOLUTE, ANGLES) or by `value` (RELATIVE, ANGLES_RELATIVE).
    /// Every tween must be appended to a sequence before the next Update, or the program stops.
    Tween To(const TweenProperty& property, void* target, const Vec4& value, float duration,
             TweenMode mode = TweenMode::ABSOLUTE);

    /// A tween from `from` to `to` over `duration` seconds that hands each eased value to `onValue`.
    Tween Float(float from, float to, float duration, Function<void(float)> onValue);

    /// Shakes `property` (x, y, z) of `target` around the value it has when the shake starts, by
    /// up to `strength` on each axis, through `vibrato` points, each turned from the opposite of
    /// the last by up to `randomness` degrees (0..180); with `fade` the points shrink to nothing.
    /// It ends exactly on its start value. Its ease is not used.
    Tween Shake(const TweenProperty& property, void* target, float duration, const Vec3& strength,
                int32_t vibrato, float randomness, bool fade);

    /// Advances every playing sequence by `scaledDelta` seconds (`unscaledDelta` for the
    /// sequences set to unscaled time), then recycles the completed and killed ones.
    void Update(float scaledDelta, float unscaledDelta);

    /// Kills, without completing, every sequence whose target is `target`, and silences every
    /// tween whose target is `target` in the other sequences (their steps keep their time).
    /// A null target kills nothing.
    void KillTarget(const void* target);

    /// Kills and recycles everything at once (tests, a restart); every handle becomes stale.
    void Clear();

    /// Sequences made and neither completed nor killed.
    int32_t ActiveSequenceCount() const { return activeCount; }

    /// Pool sizes; they grow only when every slot is in use.
    uint32_t SequenceCapacity() const { return sequences.Capacity(); }
    uint32_t TweenCapacity() const { return tweens.Capacity(); }

private:
    friend class Sequence;
    friend class Tween;

    /// The record a handle names while it is not recycled (alive, or dead until the next update).
    SequenceRecord* FindSequence(uint32_t index, uint32_t generation);
    TweenRecord* FindTween(uint32_t index, uint32_t generation);
    bool IsActive(const TweenRecord& tween);
    /// Sets a tween's ease, also on the copy its sequence plays from when its step is playing.
    void SetEase(TweenRecord& tween, Ease ease, float amplitude, float period);

    void Append(const Sequence& sequence, const Tween& tween);
    void Kill(SequenceRecord& sequence);
    void SetTarget(SequenceRecord& sequence, const void* target);
    /// Counts a new tween's target: KillTarget reaches it until it is silenced or its sequence ends.
    void CountTarget(TweenRecord& tween);
    void UncountTarget(TweenRecord& tween);

    uint32_t NewTween(TweenKind kind, float duration);
    void Advance(SequenceRecord& sequence, SequencePlay& play, double delta);
    /// Begins the step under the playhead, ending the loop first when every step has played;
    /// false when the sequence stops for this update.
    bool EnterStep(SequenceRecord& sequence);
    /// Ends the current step; false when the sequence stopped.
    bool FinishStep(SequenceRecord& sequence);
    bool EndLoop(SequenceRecord& sequence);
    void StartNextLoop(SequenceRecord& sequence);
    void RecycleInactive();
    void RecycleSequence(uint32_t index);
    void RecycleTween(uint32_t index);
    void ForgetDetached(uint32_t tween);

    StablePool<SequenceRecord> sequences;
    StablePool<SequencePlay> plays;  // each sequence's per-update fields, at the sequence's index
    StablePool<TweenRecord> tweens;
    std::vector<uint32_t> order;     // sequences not yet recycled, in creation order
    std::vector<uint32_t> detached;  // tweens made and not yet appended
    // Alive sequences by target, and tweens by target that are detached or in an alive
    // sequence and not silenced: what KillTarget would reach.
    TargetCounts targets;
    std::size_t settled = 0;  // the first entries of `order`, made before the last update ended: they play
    int32_t activeCount = 0;
    bool recyclePending = false;  // a sequence completed or was killed since the last recycling
    bool updating = false;
};

}  // namespace Engine
