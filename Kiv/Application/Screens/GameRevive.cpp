/*
 * Offers to continue a lost run for a rewarded video while a countdown runs. AnimateShow starts
 * the countdown, on the ring or on the screen itself, and its end calls OnClose just as the close
 * button does. OnAction stops the countdown before the video: a watched one leads through Hide to
 * Continue and back into GAME, a refused one to OnClose. OnClose hides the screen and lets the
 * state of the current mission decide what follows.
 */
#include "Kiv/Application/Screens/GameRevive.h"

#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Progress.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Progress.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Screens {

namespace {

using Motion::InElastic;
using Motion::OutElastic;

// Created opaque at scale 0; after 0.7 s it grows to full size.
void PopIn(Node* text) {
    text->Create(true);
    // FadeAway left the text transparent at the last hide; without this it would grow in unseen.
    Node_Color::SetFade(text, 1.0);
    Node_Scale::SetScale(text, 0.0);
    text->Sequence({Tweener_Delay::Delay(text, 0.7), OutElastic(Tweener_Scale::Scale(text, 0.6, 1.0))});
}

void FadeAway(Node* node) {
    node->StopTweens(false);
    node->Sequence({Tweener_Color::Fade(node, 0.2, 0.0)});
}

void DropAway(Kiv::Entities::Button* button, double delay) {
    button->interactable = false;
    // Besides the entrance, this drops the close button's pending Finish step, which would make a
    // leaving button clickable again.
    button->StopTweens(false);
    button->Sequence({Tweener_Delay::Delay(button, delay), InElastic(Tweener_Move::MoveBy(button, 0.2, 0.0, -100.0))});
    button->Sequence({Tweener_Delay::Delay(button, delay), InElastic(Tweener_Color::Fade(button, 0.2, 0.0))});
}

}  // namespace

double GameRevive::AnimateShow() {
    Controller& c = *controller;
    WithPart(c.environment->background, [](Node* background) {
        background->Sequence({Tweener_Color::Fade(background, 0.25, 0.8)});
    });
    Kiv::Audio::Sound.Play(audio.revive, -1.0, -1.0);
    WithPart(texts.score, [&c](Kiv::Entities::Text* text) {
        text->Create(true);
        text->SetData({c.counter->values.score.current});
        Node_Color::SetFade(text, 1.0);
        Node_Position::SetPosition(text, 0.0, -300.0);
        // It ends at (0, -500), where the result screen takes the score over.
        text->Sequence({OutElastic(Tweener_Move::MoveBy(text, 0.6, 0.0, -200.0))});
    });
    WithPart(texts.decoration, PopIn);
    WithPart(texts.desc2, PopIn);
    WithPart(score, [](Node* panel) {
        panel->Create(true);
        Node_Color::SetFade(panel, 0.0);
        // Rises by 100 to -600, the place and opacity the result screen gives its best-score panel
        // when it follows this one.
        Node_Position::SetPosition(panel, 0.0, -700.0);
        panel->Sequence({Tweener_Delay::Delay(panel, 0.5), OutElastic(Tweener_Move::MoveBy(panel, 0.6, 0.0, 100.0))});
        panel->Sequence({Tweener_Delay::Delay(panel, 0.5), OutElastic(Tweener_Color::Fade(panel, 0.6, 1.0))});
    });
    WithPart(buttons.action, [](Kiv::Entities::Button* action) {
        action->Create(true);
        action->interactable = true;
        Node_Color::SetFade(action, 0.0);
        Node_Position::SetPosition(action, 0.0, 350.0);
        // Fully in after 2.1 s, half a second before the close button can be used.
        action->Sequence({Tweener_Delay::Delay(action, 1.5), OutElastic(Tweener_Move::MoveBy(action, 0.6, 0.0, 200.0))});
        action->Sequence({Tweener_Delay::Delay(action, 1.5), OutElastic(Tweener_Color::Fade(action, 0.6, 1.0))});
    });
    WithPart(buttons.close, [](Kiv::Entities::Button* close) {
        close->Create(true);
        close->interactable = false;
        Node_Color::SetFade(close, 0.0);
        Node_Position::SetPosition(close, 0.0, 400.0);
        // The offer can be declined only once the button has faded in, 2.6 s after the show.
        close->Sequence({Tweener_Delay::Delay(close, 2.0), OutElastic(Tweener_Color::Fade(close, 0.6, 1.0)),
                         Tweener_Misc::Finish(close, [close] { close->interactable = true; })});
    });
    WithPart(decoration1, [](Node* glow) {
        glow->Create(true);
        Node_Color::SetFade(glow, 0.0);
        Node_Rotation::SetRotation(glow, 0.0);
        glow->Sequence({Tweener_Delay::Delay(glow, 0.5), OutElastic(Tweener_Color::Fade(glow, 0.6, 0.3))});
        Motion::Spin(glow);
    });
    if (decoration2 != nullptr) {
        Node* ring = decoration2;
        ring->Create(true);
        Node_Color::SetFade(ring, 0.0);
        // The last countdown may have left the ring empty, so it is filled again before it runs
        // down.
        Node_Progress::SetProgress(ring, 1.0);
        // The steps run one after the other: 0.6 s of fading in, then 4 s of emptying, so the
        // offer expires 4.6 s after the show. The ringless branch waits the same 4.6 s.
        ring->Sequence({OutElastic(Tweener_Color::Fade(ring, 0.6, 1.0)), Tweener_Progress::Progress(ring, 4.0, 0.0),
                        Tweener_Misc::Finish(ring, [this] { OnClose(); })});
    } else {
        // Without a ring the offer still runs out on time.
        Sequence({Tweener_Delay::Delay(this, 4.6), Tweener_Misc::Finish(this, [this] { OnClose(); })});
    }
    return 0.0;
}

double GameRevive::AnimateHide() {
    // Ends the ringless countdown, so it cannot call OnClose once the screen is hiding. For the
    // ring, the StopTweens in FadeAway does the same.
    StopTweens(false);
    for (Node* part : {static_cast<Node*>(texts.decoration), static_cast<Node*>(texts.desc2), decoration1, decoration2})
        WithPart(part, FadeAway);
    WithPart(buttons.close, [](Kiv::Entities::Button* close) { DropAway(close, 0.0); });
    WithPart(buttons.action, [](Kiv::Entities::Button* action) { DropAway(action, 0.1); });
    // The offer can end at any moment, so its sound is cut off rather than left to play on over
    // the next screen.
    Kiv::Audio::Sound.Stop(audio.revive);
    // The longest exit is the action button's: 0.1 s delay plus 0.2 s of dropping.
    return 0.3;
}

void GameRevive::OnHidden() {
    // The score text is not in this list: it stays at (0, -500) for the result screen to take
    // over.
    for (Node* part : {score, static_cast<Node*>(buttons.action), static_cast<Node*>(buttons.close)})
        WithPart(part, [](Node* node) { node->Destroy(true); });
}

void GameRevive::OnAction() {
    // Without this the ring would run out behind the video and OnClose would end the run while the
    // player is earning the revive.
    WithPart(decoration2, [](Node* ring) { ring->StopTweens(false); });
    // The countdown of a ringless scene stops too.
    StopTweens(false);
    WithPart(buttons.action, [](Kiv::Entities::Button* b) { b->interactable = false; });
    WithPart(buttons.close, [](Kiv::Entities::Button* b) { b->interactable = false; });
    // The screen stays up behind the popup and is hidden only when the answer is known, by way of
    // Continue or OnClose.
    controller->popups.process->Show(Popups::Process::Type::INCENTIVIZED, [this](bool watched) {
        if (watched) {
            Hide([this] { Continue(); });
            return;
        }
        // OnClose waits for the end of the shake, so the refusal can be seen; with no button to
        // shake it follows at once.
        if (buttons.action != nullptr)
            Motion::Shake(buttons.action, [this] { OnClose(); });
        else
            OnClose();
    });
}

void GameRevive::Continue() {
    Controller& c = *controller;
    // The ball's z is handed to the counter first, before Reset and the change of state can alter
    // the scene it was reached in.
    c.counter->addCharactorReviveDistance(c.character->gameObject->WorldPosition().z);
    c.environment->Reset();
    c.ChangeState(State::GAME, 0);
}

void GameRevive::OnClose() {
    // The mission is looked at only after hiding. COMPLETE shows the mission popup and changes no
    // state here, NORMAL goes straight to the result screen, and NONE does nothing further.
    Hide([this] {
        Controller& c = *controller;
        switch (c.controllers.mission->GetCurrentMission()->state) {
            case Misc::Mission::State::COMPLETE: c.popups.currency.mission->Show(); break;
            case Misc::Mission::State::NORMAL: c.ChangeState(State::FINISH, 0); break;
            case Misc::Mission::State::NONE: break;
        }
    });
}

}  // namespace Kiv::Application::Screens
