#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Function.h"
#include "Engine/Tween/LoopType.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class TweenEngine;
struct SequenceRecord;

/// A value handle to a pooled sequence: an ordered chain of tweens, waits and callbacks that
/// plays one step after the other. Made by TweenEngine::CreateSequence, it starts playing by
/// itself on the engine update after the one it was made in (or before), and kills itself
/// when it completes. Game code may keep handles after that: once a sequence completed or was
/// killed every operation is a harmless no-op (IsActive and IsPlaying false, Kill does nothing),
/// even after its slot was reused. Handles must not outlive their engine.
///
/// Steps may be appended while the sequence plays: they play after the ones already there
/// (build a yoyo sequence before it starts: its backwards loops count steps from the end).
/// Appending to a sequence that is no longer active drops the step (a tween never plays).
class Sequence {
public:
    /// A null handle.
    Sequence() = default;

    /// True for any handle the engine made, even once its sequence is gone (see IsActive).
    explicit operator bool() const { return engine != nullptr; }

    /// Appends a tween made by the same engine; a tween belongs to one sequence only.
    Sequence& Append(Tween tween);
    /// Appends a wait of `seconds` (negative counts as 0).
    Sequence& AppendInterval(float seconds);
    /// Appends a callback, run when the playhead reaches it (in both directions of a yoyo).
    Sequence& AppendCallback(Action callback);

    /// The id, compared by equality ("button.animation"); at most 47 characters, longer stops.
    Sequence& SetId(std::string_view id);
    /// The id; empty when none was set or the sequence is no longer active. The view points into
    /// the pooled sequence: compare or copy it, do not keep it.
    std::string_view Id() const;

    /// The object the sequence animates, for TweenEngine::KillTarget; null by default.
    Sequence& SetTarget(const void* target);
    const void* Target() const;

    /// Plays `count` loops (negative: forever; 0 plays once like 1) of kind `type`.
    Sequence& SetLoops(int32_t count, LoopType type = LoopType::RESTART);
    /// Runs each time one loop ends, the last one included (before the sequence becomes inactive).
    Sequence& OnStepComplete(Action callback);

    /// Multiplies the time the sequence advances by (1 by default; 0 holds it, negative counts as 0).
    Sequence& SetTimeScale(float scale);
    /// Advances with the unscaled frame time instead of the scaled one.
    Sequence& SetUnscaled(bool unscaled);

    /// Plays a paused sequence from where it was.
    void Play();
    /// Holds the sequence where it is; paused before its first update, it does not start.
    void Pause();
    /// Stops it for good without completing it: its remaining steps and callbacks never run.
    void Kill();

    /// True while set to play: from creation (waiting for its first update) until paused,
    /// killed or completed.
    bool IsPlaying() const;
    /// True until killed or completed.
    bool IsActive() const;

    /// Seconds played in the current loop (0 to Duration); 0 once inactive.
    float Elapsed() const;
    /// Seconds of one loop (the sum of its steps); 0 once inactive.
    float Duration() const;
    /// Loops finished so far; 0 once inactive.
    int32_t CompletedLoops() const;

    friend bool operator==(const Sequence&, const Sequence&) = default;

private:
    friend class TweenEngine;
    Sequence(TweenEngine* engine, uint32_t index, uint32_t generation)
        : engine(engine), index(index), generation(generation) {}

    SequenceRecord* Live() const;

    TweenEngine* engine = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0;
};

}  // namespace Engine
