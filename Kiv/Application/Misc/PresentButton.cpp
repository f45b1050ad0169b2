/*
 * Runs the present's cycle of waiting, beating and opening on top of a wait kept in Storage.
 * OnCreate picks the first state from the stored times, Tick compares them with the clock while
 * NORMAL, and a tap on an ACTIVE present stores the next wait and shows the popup. State changes
 * go through ChangeState, whose handlers rebuild the look; Replay calls the same handlers when the
 * look must come back without a change. The ready time and the ladder position live in Storage
 * alone, so no member has to be kept in step with them.
 */
#include "Kiv/Application/Misc/PresentButton.h"

#include <array>

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Popups/CurrencyPresent.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"
#include "Kiv/Vibration.h"

namespace Kiv::Application::Misc {

namespace {

// Index 0 is the first wait ever; after the last rung the ladder goes on from index 1.
constexpr std::array<PresentButton::Wait, 7> kLadder{{{5, 1}, {15, 2}, {30, 3}, {60, 4}, {15, 5}, {45, 6}, {60, 1}}};

Engine::Tween Smooth(Engine::Tween tween) { return tween.SetEase(Engine::Ease::IN_OUT_SINE); }

// Stopping the tweens first keeps an unfinished Disappear from destroying the text that is created
// here. The 0.2 s delay is as long as Disappear takes, so one text is gone before the other grows
// in.
void Appear(Node* text, double scale) {
    text->StopTweens(false);
    text->Create(true);
    Node_Scale::SetScale(text, 0.0);
    Node_Color::SetFade(text, 0.0);
    text->Sequence({Tweener_Delay::Delay(text, 0.2), Smooth(Tweener_Scale::Scale(text, 0.2, scale))});
    text->Sequence({Tweener_Delay::Delay(text, 0.2), Smooth(Tweener_Color::Fade(text, 0.2, 1.0))});
}

// Scale and fade run side by side for 0.2 s; the scale sequence alone carries the Destroy, so the
// text is removed after it has shrunk.
void Disappear(Node* text) {
    text->StopTweens(false);
    text->Sequence({Smooth(Tweener_Scale::Scale(text, 0.2, 0.0)), Tweener_Misc::Finish(text, [text] { text->Destroy(true); })});
    text->Sequence({Smooth(Tweener_Color::Fade(text, 0.2, 0.0))});
}

}  // namespace

PresentButton::Wait PresentButton::Ladder(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(kLadder.size())) return {0, index};
    return kLadder[static_cast<size_t>(index)];
}

int32_t PresentButton::GetTime() const {
    return Storage::GetInt("present.time.current", 0) + Storage::GetInt("present.time.elapsed", 0);
}

// The stored index is read before it is replaced: index 0 gives 5 minutes and stores 1, index 6
// gives 60 minutes and stores 1 again, so 15 minutes follow.
void PresentButton::ChangeTime() {
    const Wait wait = Ladder(Storage::GetInt("present.index", 0));
    Storage::SetInt("present.time.current", Times::Now());
    Storage::SetInt("present.time.elapsed", Times::Minutes(wait.minutes));
    Storage::SetInt("present.index", wait.next);
    Storage::Save();
}

void PresentButton::ChangeState(State next) {
    if (next == state) return;
    state = next;
    if (next == State::ACTIVE) OnActive();
    if (next == State::NORMAL) OnNormal();
}

void PresentButton::OnStart() {
    Button::OnStart();
    buttonSprites = ButtonSprites{};
}

void PresentButton::OnActivated() {
    Button::OnActivated();
    if (states.create) Replay();
}

// ChangeState ignores the state it already has, so the handlers are called directly here; the
// stored wait is not touched.
void PresentButton::Replay() {
    if (state == State::ACTIVE) OnActive();
    if (state == State::NORMAL) OnNormal();
}

void PresentButton::OnCreate() {
    Button::OnCreate();
    if (state != State::NONE) {
        Replay();
        return;
    }
    // With nothing stored GetTime is 0, which also lies before now. The inner test tells the two
    // cases apart: above 0 a wait has run out, at 0 none was ever started, so the first one starts
    // and the present goes on to NORMAL.
    if (GetTime() < Times::Now()) {
        // A wait that ran out (perhaps while the program was closed) leaves the present ready.
        if (GetTime() > 0) {
            ChangeState(State::ACTIVE);
            return;
        }
        ChangeTime();
    }
    ChangeState(State::NORMAL);
}

void PresentButton::Tick() {
    if (state == State::NORMAL) UpdateNormal();
    if (state == State::ACTIVE) UpdateActive();
}

void PresentButton::UpdateNormal() {
    const int32_t ready = GetTime();
    // The comparison is strict, as in OnCreate: while now equals the ready time the present still
    // counts.
    if (ready < Times::Now()) {
        ChangeState(State::ACTIVE);
        return;
    }
    // Whole minutes, so an hour's wait reads 60:00 rather than 00:00.
    const int32_t minutes = Times::HoursLeft(ready) * 60 + Times::MinutesLeft(ready);
    if (text1 != nullptr) text1->SetData({Times::Decorate(minutes), Times::Decorate(Times::SecondsLeft(ready))});
}

void PresentButton::OnNormal() {
    // The ACTIVE loops have no end of their own, so they are stopped before scale, colour and fade
    // ease back to 1.
    StopTweens(false);
    Sequence({Tweener_Scale::Scale(this, 0.2, 1.0)});
    Sequence({Tweener_Color::Color(this, 0.2, 1.0, 1.0, 1.0, 1.0)});
    Sequence({Tweener_Color::Fade(this, 0.2, 1.0)});
    if (text1 != nullptr) Appear(text1, 1.0);
    if (text2 != nullptr) Disappear(text2);
}

void PresentButton::OnActive() {
    StopTweens(false);
    Node_Scale::SetScale(this, 1.0);
    Node_Color::SetColor(this, 1.0, 1.0, 1.0, 1.0);
    // One round lasts 2.6 s: three pulses of 0.2 s, then 2.0 s of rest. Beats 1, 2 and 3 fall on
    // the peaks at 0.1, 0.3 and 0.5 s.
    Sequence({Tweener_Scale::Scale(this, 0.1, 1.3), Tweener_Misc::Finish(this, [this] { Beat(1); }),
              Tweener_Scale::Scale(this, 0.1, 1.0), Tweener_Scale::Scale(this, 0.1, 1.3),
              Tweener_Misc::Finish(this, [this] { Beat(2); }), Tweener_Scale::Scale(this, 0.1, 1.0),
              Tweener_Scale::Scale(this, 0.1, 1.3), Tweener_Misc::Finish(this, [this] { Beat(3); }),
              Tweener_Scale::Scale(this, 0.1, 1.0), Tweener_Delay::Delay(this, 2.0),
              Tweener_Misc::Loops(this, Engine::LoopType::RESTART)});
    // This round must also last 2.6 s (six fades of 0.1 s and the rest), or the blinking would
    // drift away from the pulses.
    Sequence({Tweener_Color::Fade(this, 0.1, 0.5), Tweener_Color::Fade(this, 0.1, 1.0), Tweener_Color::Fade(this, 0.1, 0.5),
              Tweener_Color::Fade(this, 0.1, 1.0), Tweener_Color::Fade(this, 0.1, 0.5), Tweener_Color::Fade(this, 0.1, 1.0),
              Tweener_Delay::Delay(this, 2.0), Tweener_Misc::Loops(this, Engine::LoopType::RESTART)});
    if (text2 != nullptr) {
        // The entrance ends after 0.4 s at scale 0.95, where the breathing loop below also ends
        // each round, so the label does not jump.
        Appear(text2, 0.95);
        Kiv::Entities::Text* label = text2;
        // After its entrance the label keeps breathing.
        label->Sequence({Tweener_Delay::Delay(label, 0.4), Smooth(Tweener_Scale::Scale(label, 0.5, 1.05)),
                         Smooth(Tweener_Scale::Scale(label, 0.5, 0.95)), Tweener_Misc::Loops(label, Engine::LoopType::RESTART)});
    }
    if (text1 != nullptr) Disappear(text1);
}

void PresentButton::Beat(int32_t beat) {
    // The present calls for attention only on the game-over screen.
    if (controller->state != Application::State::FINISH) return;
    // The beat number must be 1 to 3, as it picks entry beat - 1 of both arrays: beat 3 is HEAVY
    // with active3. A beat without a sound still vibrates.
    static constexpr Vibration::Style kStyles[] = {Vibration::Style::LIGHT, Vibration::Style::MEDIUM, Vibration::Style::HEAVY};
    Engine::SoundSource* const sounds[] = {audio.active1, audio.active2, audio.active3};
    Vibration::Vibrate(kStyles[beat - 1]);
    if (sounds[beat - 1] != nullptr) Kiv::Audio::Sound.Play(sounds[beat - 1], -1.0, -1.0);
}

void PresentButton::OnPointerClick() {
    Button::OnPointerClick();
    if (state == State::NORMAL) {
        Motion::Shake(this);
    } else if (state == State::ACTIVE) {
        // The new wait must be stored before the state changes: with the old, passed time still in
        // place, the next Tick in NORMAL would turn the present ACTIVE again.
        ChangeTime();
        ChangeState(State::NORMAL);
        controller->popups.currency.present->Show(Popups::CurrencyPresent::Type::FIRST);
    }
}

void PresentButton::OnPointerClickAudio() {
    if (state == State::NORMAL) {
        if (audio.normal != nullptr) Kiv::Audio::Sound.Play(audio.normal, -1.0, -1.0);
    } else if (state == State::ACTIVE) {
        Button::OnPointerClickAudio();
    }
}

}  // namespace Kiv::Application::Misc
