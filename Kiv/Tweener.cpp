/*
 * Tracks the sequences a node has opened, with one handle marking the open one. GetSequence opens
 * a sequence on demand, animation steps append to it, and Sequence closes it by dropping the
 * handle while the list still holds it for stopping and pausing. The stop loops run from the
 * newest down, because destroying an entry shortens the list.
 */
#include "Kiv/Tweener.h"

#include <algorithm>

#include "Engine/Tween/TweenEngine.h"
#include "Kiv/TweenLibrary.h"

namespace Kiv {

namespace {
constexpr std::string_view kButtonAnimation = "button.animation";
}

Engine::Tween Tweener::SetTween(Engine::Tween value) {
    tween = value;
    return value;
}

void Tweener::CreateSequence() {
    // Finished entries are dropped before the new sequence is added; the one the open handle still
    // refers to is kept even if inactive.
    ForgetFinished();
    sequence = TweenLibrary::Get().CreateSequence();
    sequence.SetTarget(this);
    sequences.push_back(sequence);
}

void Tweener::ForgetFinished() {
    // Completed sequences are inert; dropping them keeps the list bounded for nodes that are
    // never stopped, and changes nothing a caller can observe through the operations above.
    std::erase_if(sequences, [this](const Engine::Sequence& s) { return !s.IsActive() && !(s == sequence); });
}

// The handle is taken by value, since callers pass an element of the list that the erase below
// would overwrite or remove.
void Tweener::DestroySequence(Engine::Sequence target) {
    target.Kill();
    // Searched only after Kill, whose callbacks may change the list and would invalidate an
    // earlier iterator.
    auto it = std::find(sequences.begin(), sequences.end(), target);
    if (it != sequences.end()) sequences.erase(it);
    // Clearing the handle makes the next GetSequence open a new sequence rather than append to a
    // killed one.
    if (target == sequence) sequence = Engine::Sequence();
}

void Tweener::PauseSequence(Engine::Sequence target) { target.Pause(); }

void Tweener::ResumeSequence(Engine::Sequence target) { target.Play(); }

std::nullptr_t Tweener::Spawn(std::initializer_list<SequenceStep>) { return nullptr; }

std::nullptr_t Tweener::Sequence(std::initializer_list<SequenceStep>) {
    sequence = Engine::Sequence();
    return nullptr;
}

Engine::Sequence Tweener::GetSequence() {
    if (!sequence) CreateSequence();
    return sequence;
}

void Tweener::StopTweens(bool reset) {
    for (int i = static_cast<int>(sequences.size()) - 1; i >= 0; --i) {
        // If a callback at position 3 leaves two entries, position 2 is skipped and the loop goes
        // on at 1.
        if (i >= static_cast<int>(sequences.size())) continue;  // a kill's callback shortened the list
        if (!reset && sequences[static_cast<std::size_t>(i)].Id() == kButtonAnimation) continue;
        DestroySequence(sequences[static_cast<std::size_t>(i)]);
    }
    if (reset) TweenLibrary::Get().KillTarget(this);
}

void Tweener::PauseTweens() {
    for (int i = static_cast<int>(sequences.size()) - 1; i >= 0; --i) PauseSequence(sequences[static_cast<std::size_t>(i)]);
}

void Tweener::ResumeTweens() {
    for (int i = static_cast<int>(sequences.size()) - 1; i >= 0; --i) ResumeSequence(sequences[static_cast<std::size_t>(i)]);
}

void Tweener::StopTween(std::string_view name) {
    for (int i = static_cast<int>(sequences.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(sequences.size())) continue;
        if (sequences[static_cast<std::size_t>(i)].Id() == name) DestroySequence(sequences[static_cast<std::size_t>(i)]);
    }
}

Engine::Sequence Tweener::GetTween(std::string_view name) const {
    // Searching from the back finds the newest match first; a paused sequence is passed over even
    // when its id fits.
    for (auto it = sequences.rbegin(); it != sequences.rend(); ++it)
        if (it->Id() == name && it->IsPlaying()) return *it;
    return Engine::Sequence();
}

}  // namespace Kiv
