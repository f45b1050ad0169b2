#include "Kiv/Application/Screens/SignIn.h"

#include "Engine/Input/PointerReceiver.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Misc/DisplayPromotionCounter.h"
#include "Kiv/Application/Misc/DisplayPromotionElement.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Services/AdsManager.h"

namespace Kiv::Application::Screens {

namespace {
using Tile = Misc::DisplayPromotionElement;
}

bool SignIn::State() const { return Times::HoursElapsedSince("promotion.time", 24); }

void SignIn::BeginRewardDay() {
    if (!State()) return;
    // Coming back only after a whole day went by without a visit restarts the streak.
    const bool missed = Times::HoursElapsedSince("promotion.time", 48);
    Storage::SetInt("promotion.time", Times::DayFirstSecond());
    index = missed ? 1 : Storage::GetInt("promotion.index", 0) + 1;
    if (index > kDays) index = 1;
    Storage::SetInt("promotion.index", index);
    Storage::Save();
    claimable = true;
}

double SignIn::AnimateShow() {
    WithPart(controller->environment->background,
             [](Node* backdrop) { backdrop->Sequence({Tweener_Color::Fade(backdrop, 0.5, 1.0)}); });
    closing = false;
    // Both buttons rise in anew each showing.
    WithPart(buttons.close, [](Kiv::Entities::Button* close) { close->Destroy(true); });
    WithPart(buttons.btnDouble, [](Kiv::Entities::Button* button) { button->Destroy(true); });
    WithPart(background, [this](Node* panel) {
        panel->Create(true);
        Node_Color::SetFade(panel, 1.0);
        Node_Position::SetPosition(panel, controller->GetWidth(), 0.0);
        panel->Sequence({Motion::OutElastic(Tweener_Move::Move(panel, 1.0, 0.0, 0.0, 0.0))});
    });
    return 0.0;
}

void SignIn::OnShown() {
    BeginRewardDay();
    for (Tile* tile : elements) WithPart(tile, [](Tile* t) { t->Create(true); });
    WithPart(counter, [](Misc::DisplayPromotionCounter* c) { c->Create(true); });
    if (claimable) {
        // A launch that opens on the calendar has asked for no advert yet: the double button's
        // video starts loading now, so it is there by the time the player taps.
        AdsManager::Instance();
        WithPart(buttons.btnDouble, [](Kiv::Entities::Button* button) {
            button->interactable = true;
            Motion::RiseIn(button, 0.0, 100.0, 160.0, 0.25);
        });
    } else {
        // Today's reward was already claimed in this run: nothing to wait for.
        ShowClose(0.0);
    }
}

void SignIn::OnComplete() {
    claimable = false;
    if (closing) return;
    WithPart(background, [](Node* panel) {
        panel->Sequence({Tweener_Delay::Delay(panel, 3.0), Motion::OutElastic(Tweener_Move::Move(panel, 1.0, 0.0, 100.0, 0.0))});
    });
    WithPart(buttons.btnDouble, [](Kiv::Entities::Button* button) { button->Destroy(true); });
    ShowClose(3.25);
}

void SignIn::ShowClose(double delay) {
    WithPart(buttons.close, [delay](Kiv::Entities::Button* close) {
        // Usable once it has risen in: an invisible button takes no taps.
        close->interactable = false;
        Motion::RiseIn(close, 0.0, 100.0, 200.0, delay, [close] { close->interactable = true; });
    });
}

double SignIn::AnimateHide() {
    closing = true;
    // The tiles go at once; the panel falls away empty.
    for (Tile* tile : elements) WithPart(tile, [](Tile* t) { t->Destroy(true); });
    WithPart(counter, [](Misc::DisplayPromotionCounter* c) { c->Destroy(true); });
    WithPart(background, [this](Node* panel) {
        panel->StopTweens(false);
        panel->Sequence({Tweener_Color::Fade(panel, 0.5, 0.0)});
        panel->Sequence({Motion::OutElastic(Tweener_Move::Move(panel, 1.0, 0.0, controller->GetHeight(), 0.0))});
    });
    WithPart(buttons.close, [](Kiv::Entities::Button* close) {
        close->interactable = false;
        Motion::SinkOut(close);
    });
    return background != nullptr ? 1.0 : 0.0;
}

void SignIn::OnClose() {
    if (closing || !IsShown()) return;
    // The game moves on as the panel starts to fall away, not when it is gone.
    Hide();
    switch (controller->p) {
        case Application::State::NONE: controller->ChangeState(Application::State::MENU, 0); break;
        case Application::State::GAME:
        case Application::State::REVIVE: controller->ChangeState(Application::State::FINISH, 0); break;
        default: controller->ChangeState(Application::State::NONE, 0); break;
    }
}

void SignIn::OnDouble() {
    AdsManager::Instance().ShowRewardedVideo([this](bool watched) {
        if (!watched) return;
        for (Tile* tile : elements) {
            if (tile == nullptr || tile->GetState() != Tile::State::CURRENT) continue;
            tile->SetDouble(true);
            // The tile's own pointer entry, as a tap would deliver it.
            static_cast<Engine::PointerReceiver*>(tile)->OnPointerClick({});
        }
    });
}

}  // namespace Kiv::Application::Screens
