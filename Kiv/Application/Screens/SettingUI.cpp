/*
 * Shows the stored sound, music and vibration states on switches and passes button presses on to
 * the audio, vibration, popup and advert services. AnimateShow starts the entrance tweens and
 * calls UpdateButtons, which brings the switches in line with the stored states. The switch
 * handlers change the stored state and leave the switch's look alone. Parts may be left unwired,
 * so they are reached through WithPart or a null check. Callbacks that run later capture the
 * controller or the node they need, not the screen.
 */
#include "Kiv/Application/Screens/SettingUI.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerApplications.h"
#include "Kiv/Application/Misc/DisplayApplication.h"
#include "Kiv/Application/Misc/Refusal.h"
#include "Kiv/Application/Misc/SwitchButton.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Vibration.h"
#include "Services/AdsManager.h"

namespace Kiv::Application::Screens {

namespace {

using Misc::SwitchButton;
constexpr float kElasticPeriod = 0.6f;

Engine::Tween Elastic(Engine::Tween tween) { return tween.SetEase(Engine::Ease::OUT_ELASTIC, 0.0f, kElasticPeriod); }

// Any state other than DISABLE shows as on.
SwitchButton::State AudioSwitchState(Kiv::Audio::AudioSwitch& audio) {
    return audio.GetState() == Kiv::Audio::AudioSwitch::State::DISABLE ? SwitchButton::State::DISABLE
                                                                        : SwitchButton::State::ENABLE;
}

// A service the game cannot reach: the request fails at once and its button shakes.
void Unavailable(Controller* c, Popups::Process::Type type, Kiv::Entities::Button* button) {
    // The answer may come after this function has returned, so the button is captured by pointer
    // and must still exist then.
    c->popups.process->Show(type, [button](bool done) {
        if (!done && button != nullptr) Misc::Refusal::Shake(button);
    });
}

}  // namespace

void SettingUI::OnClose() {
    // The callback holds its own copy of the pointer, so it does not reach through the screen
    // after the hide.
    Controller* c = controller;
    Hide([c] { c->ChangeState(State::NONE, 0); });
}

void SettingUI::OnFacebook() { AdsManager::Instance().OpenFacebook(); }
void SettingUI::OnTwitter() { AdsManager::Instance().OpenFacebook(); }
void SettingUI::OnInstagram() { AdsManager::Instance().OpenFacebook(); }

void SettingUI::OnSound() { Kiv::Audio::Sound.ChangeState(); }
void SettingUI::OnMusic() { Kiv::Audio::Music.ChangeState(); }

void SettingUI::OnVibration() {
    // ChangeState returns the new state, so switching vibration off ends here without a buzz.
    if (Kiv::Vibration::ChangeState() != Kiv::Vibration::State::ENABLE) return;
    Controller* c = controller;
    Kiv::Vibration::Vibrate(Kiv::Vibration::Style::LIGHT);
    // The delay runs on the controller, not on a node of this screen, so the second buzz is not
    // tied to the screen's own tweens.
    c->Sequence({Tweener_Delay::Delay(c, 0.1), Tweener_Misc::Finish(c, [] {
                     Kiv::Vibration::Vibrate(Kiv::Vibration::Style::HEAVY);
                 })});
}

void SettingUI::OnServices() { Unavailable(controller, Popups::Process::Type::SERVICES, buttons.services); }
void SettingUI::OnRestore() { Unavailable(controller, Popups::Process::Type::PURCHASE_RESTORE, buttons.restore); }
void SettingUI::OnMediations() { AdsManager::Instance().ShowInterstitial(); }

void SettingUI::UpdateSound() {
    WithPart(buttons.sound, [](SwitchButton* b) { b->ChangeState(AudioSwitchState(Kiv::Audio::Sound), false); });
}

void SettingUI::UpdateMusic() {
    WithPart(buttons.music, [](SwitchButton* b) { b->ChangeState(AudioSwitchState(Kiv::Audio::Music), false); });
}

void SettingUI::UpdateVibration() {
    WithPart(buttons.vibration, [](SwitchButton* b) {
        const bool on = Kiv::Vibration::GetState() == Kiv::Vibration::State::ENABLE;
        b->ChangeState(on ? SwitchButton::State::ENABLE : SwitchButton::State::DISABLE, false);
    });
}

void SettingUI::UpdateButtons() {
    // Empty in this class; a subclass can override it to refresh its advert button.
    UpdateAd();
    UpdateSound();
    UpdateMusic();
    UpdateVibration();
    const bool vibrates = Kiv::Vibration::Support();
    // The casts give the label and the switch one type, so a single loop treats them alike; either
    // may be null.
    for (Node* part : {static_cast<Node*>(texts.vibration), static_cast<Node*>(buttons.vibration)}) {
        if (part == nullptr) continue;
        if (vibrates)
            part->Create(true);
        else
            part->Destroy(true);
    }
    WithPart(application, [this](Misc::DisplayApplication* tile) {
        // Recreated so each visit draws another game to promote.
        tile->Destroy(true);
        // Without an applications controller, or with nothing in it to promote, the tile stays
        // destroyed.
        if (controller->controllers.applications != nullptr && controller->controllers.applications->HasApplications())
            tile->Create(true);
    });
}

double SettingUI::AnimateShow() {
    WithPart(background, [](Node* node) {
        // A hide fade still running would pull against the fade in.
        node->StopTweens(false);
        node->Create(true);
        Node_Color::SetFade(node, 0.0);
        node->Sequence({Tweener_Color::Fade(node, 0.2, 1.0)});
    });
    WithPart(decoration1, [](Node* node) {
        node->Create(true);
        Node_Position::SetPosition(node, 0.0, 400.0);
        // Move takes the end position, here y 90, while the title's MoveBy below adds to its
        // start: 90 - 245 = -155.
        node->Sequence({Elastic(Tweener_Move::Move(node, 0.6, 0.0, 90.0, 0.0))});
    });
    WithPart(texts.title, [](Node* node) {
        node->Create(true);
        Node_Position::SetPosition(node, 0.0, 90.0);
        node->Sequence({Elastic(Tweener_Move::MoveBy(node, 0.6, 0.0, -245.0))});
    });
    WithPart(buttons.close, [](Kiv::Entities::Button* close) {
        close->Create(true);
        // Locked while it flies in. Finish follows the move in the same sequence, so taps count
        // from 0.6 s on.
        close->interactable = false;
        Node_Position::SetPosition(close, 110.0, 90.0);
        close->Sequence({Elastic(Tweener_Move::MoveBy(close, 0.6, 0.0, -245.0)),
                         Tweener_Misc::Finish(close, [close] { close->interactable = true; })});
    });
    // Runs on each show, so a state changed elsewhere since the last visit is picked up.
    UpdateButtons();
    // The length of the backdrop's fade; the 0.6 s flights go on after it. Without a backdrop
    // there is nothing to wait for.
    return background != nullptr ? 0.2 : 0.0;
}

double SettingUI::AnimateHide() {
    // With no backdrop to fade, the screen hides without delay.
    if (background == nullptr) return 0.0;
    background->StopTweens(false);
    background->Sequence({Tweener_Color::Fade(background, 0.1, 0.0)});
    return 0.1;
}

}  // namespace Kiv::Application::Screens
