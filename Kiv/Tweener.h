#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Kiv/Base.h"

namespace Kiv {

/// One argument of Sequence(...) and Spawn(...): any animation operation's result. The steps
/// append themselves as the arguments are evaluated; a braced list evaluates them in order.
struct SequenceStep {
    template <typename T>
    SequenceStep(const T&) {}  // NOLINT: takes any step result on purpose
};

/// Owns a node's animation sequences so the node can stop, pause or resume all of them at once.
/// Animation operations append to the node's open sequence; Sequence({...}) closes it.
class Tweener : public Base {
public:
    /// Room for the few sequences a node runs at once, made with the node, so a pooled node's
    /// first animation in play allocates nothing.
    static constexpr std::size_t kReservedSequences = 4;

    Tweener() { sequences.reserve(kReservedSequences); }

    /// Every sequence opened and not yet destroyed, oldest first.
    std::vector<Engine::Sequence> sequences;
    /// The tween most recently made through the node's animation operations.
    Engine::Tween tween;
    /// The open sequence that animation operations append to; null when none is open.
    Engine::Sequence sequence;

    virtual Engine::Tween SetTween(Engine::Tween value);
    virtual Engine::Tween GetTween() const { return tween; }
    /// Opens a new empty sequence and records it.
    virtual void CreateSequence();
    /// Kills the sequence without completing it and forgets it.
    virtual void DestroySequence(Engine::Sequence target);
    virtual void PauseSequence(Engine::Sequence target);
    virtual void ResumeSequence(Engine::Sequence target);
    /// Does nothing: the wrapped sequence is already built and closed.
    virtual std::nullptr_t Spawn(std::initializer_list<SequenceStep> steps);
    /// Closes the open sequence; the steps have already appended themselves. Returns null.
    virtual std::nullptr_t Sequence(std::initializer_list<SequenceStep> steps);
    /// The open sequence, opening one first when none is open.
    virtual Engine::Sequence GetSequence();
    /// Destroys every sequence from the newest down; without `reset`, those named
    /// "button.animation" survive. With `reset`, also kills every tween of this node.
    virtual void StopTweens(bool reset);
    virtual void PauseTweens();
    virtual void ResumeTweens();
    /// Destroys every sequence with that id.
    virtual void StopTween(std::string_view name);
    virtual const std::vector<Engine::Sequence>& GetTweens() const { return sequences; }
    /// The newest playing sequence with that id, or a null handle.
    virtual Engine::Sequence GetTween(std::string_view name) const;

private:
    void ForgetFinished();
};

}  // namespace Kiv
