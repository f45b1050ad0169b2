/*
 * Resolves a handle to its pooled record on every call, so a handle whose sequence is over changes
 * nothing and reads neutral values. Most setup calls write straight into the record and return the
 * handle for chaining. Appending a tween, naming a target and killing go through the engine, which
 * keeps lists and counts that must change along with the record.
 */
#include "Engine/Tween/Sequence.h"

#include <algorithm>

#include "Engine/Tween/TweenEngine.h"

namespace Engine {

// FindSequence still returns a killed or completed record until it is recycled at the end of an
// update; the state test rules those out.
SequenceRecord* Sequence::Live() const {
    if (engine == nullptr) return nullptr;
    SequenceRecord* sequence = engine->FindSequence(index, generation);
    return sequence != nullptr && sequence->play->state == SequenceState::ALIVE ? sequence : nullptr;
}

Sequence& Sequence::Append(Tween tween) {
    // Not gated by Live: the engine must take the tween off its waiting list even when the
    // sequence is over, or the next Update would stop the program.
    if (engine != nullptr) engine->Append(*this, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceRecord* sequence = Live()) {
        const float duration = std::max(seconds, 0.0f);
        sequence->steps.push_back(SequenceStep{StepKind::WAIT, duration, 0, {}});
        sequence->duration += duration;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
    if (SequenceRecord* sequence = Live()) sequence->steps.push_back(SequenceStep{StepKind::CALLBACK, 0.0f, 0, callback});
    return *this;
}

Sequence& Sequence::SetId(std::string_view id) {
    if (SequenceRecord* sequence = Live()) sequence->id.Set(id);
    return *this;
}

std::string_view Sequence::Id() const {
    const SequenceRecord* sequence = Live();
    return sequence != nullptr ? sequence->id.View() : std::string_view();
}

Sequence& Sequence::SetTarget(const void* target) {
    if (SequenceRecord* sequence = Live()) engine->SetTarget(*sequence, target);
    return *this;
}

const void* Sequence::Target() const {
    const SequenceRecord* sequence = Live();
    return sequence != nullptr ? sequence->target : nullptr;
}

Sequence& Sequence::SetLoops(int32_t count, LoopType type) {
    if (SequenceRecord* sequence = Live()) {
        // Finished loops stay counted, so a count of 3 set after one loop leaves two more to play.
        sequence->loops = count;
        sequence->loopType = type;
    }
    return *this;
}

Sequence& Sequence::OnStepComplete(Action callback) {
    if (SequenceRecord* sequence = Live()) sequence->onStepComplete = callback;
    return *this;
}

Sequence& Sequence::SetTimeScale(float scale) {
    if (SequenceRecord* sequence = Live()) sequence->play->timeScale = scale;
    return *this;
}

Sequence& Sequence::SetUnscaled(bool unscaled) {
    if (SequenceRecord* sequence = Live()) sequence->play->unscaled = unscaled;
    return *this;
}

void Sequence::Play() {
    if (SequenceRecord* sequence = Live()) sequence->play->playing = true;
}

void Sequence::Pause() {
    if (SequenceRecord* sequence = Live()) sequence->play->playing = false;
}

void Sequence::Kill() {
    if (SequenceRecord* sequence = Live()) engine->Kill(*sequence);
}

bool Sequence::IsPlaying() const {
    const SequenceRecord* sequence = Live();
    return sequence != nullptr && sequence->play->playing;
}

bool Sequence::IsActive() const { return Live() != nullptr; }

float Sequence::Elapsed() const {
    const SequenceRecord* sequence = Live();
    if (sequence == nullptr) return 0.0f;
    // Counted in playing order, in backwards loops too: 0.25 s into a step that follows 0.5 s of
    // played steps gives 0.75. The min keeps rounding from passing the loop's duration.
    return static_cast<float>(std::min(sequence->loopStepStart + sequence->play->stepElapsed, sequence->duration));
}

float Sequence::Duration() const {
    const SequenceRecord* sequence = Live();
    return sequence != nullptr ? static_cast<float>(sequence->duration) : 0.0f;
}

int32_t Sequence::CompletedLoops() const {
    const SequenceRecord* sequence = Live();
    return sequence != nullptr ? sequence->completedLoops : 0;
}

}  // namespace Engine
