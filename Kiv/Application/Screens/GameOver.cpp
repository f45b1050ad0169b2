/*
 * Presents the result of a run and leads on to the next state. AnimateShow places the parts,
 * continuing from the revive screen's layout when that came before, and brings in the one button
 * picked by ChooseOffer. The handlers either leave through HideThen, with or without the white
 * Flash, or open a popup over the screen. When a video or an unlock has used up the offer,
 * ReplaceByRate puts the rate button in its place. The count behind the video offer lives in this
 * object and carries over from show to show.
 */
#include "Kiv/Application/Screens/GameOver.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Application/Screens/MenuMusic.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Services/AdsManager.h"
#include "Services/I18NManager.h"

namespace Kiv::Application::Screens {

namespace {

using Item = Misc::Item;
using Motion::InElastic;
using Motion::OutElastic;

// Risen by `rise` and faded in after `delay`; both 0.6 s.
void RiseIn(Node* node, double delay, double rise) {
    // Move and fade are two sequences so that they run side by side; in a single one the fade
    // would wait for the move. The caller places the node `rise` below its goal and makes it
    // transparent first.
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Move::MoveBy(node, 0.6, 0.0, rise))});
    node->Sequence({Tweener_Delay::Delay(node, delay), OutElastic(Tweener_Color::Fade(node, 0.6, 1.0))});
}

// Lifted by 100 and faded out after `delay`; both 0.2 s.
void LiftAway(Node* node, double delay) {
    // An entrance still running would go on moving and fading the node against the exit, so it is
    // stopped first.
    node->StopTweens(false);
    node->Sequence({Tweener_Delay::Delay(node, delay), InElastic(Tweener_Move::MoveBy(node, 0.2, 0.0, 100.0))});
    node->Sequence({Tweener_Delay::Delay(node, delay), InElastic(Tweener_Color::Fade(node, 0.2, 0.0))});
}

}  // namespace

Kiv::Entities::Button* GameOver::OfferButton(Offer kind) const {
    switch (kind) {
        case Offer::VIDEO: return buttons.video;
        case Offer::UNLOCK1: return buttons.unlock1;
        case Offer::UNLOCK2: return buttons.unlock2;
        case Offer::WHEEL: return buttons.wheel;
        case Offer::RATE: return buttons.rate;
    }
    // Reached only by a value outside the enum; like an unset button, it gives null, which callers
    // pass through WithPart.
    return nullptr;
}

GameOver::Offer GameOver::ChooseOffer() {
    // With the default of 3 the counter reads 1 and 2 on the first two results after a run, and
    // the third makes it 3, so that one gets the video and the count restarts at 0.
    if (counterVideoButtonElapsed >= counterVideoButton) {
        counterVideoButtonElapsed = 0;
        return Offer::VIDEO;
    }
    // Each draw is made only when the rules before it failed, and the store is asked only after
    // a successful draw, so the random sequence stays that of the rule.
    const ControllerStore& store = *controller->controllers.store;
    // When skins of both types can be paid for, the ball comes up in 50% of the cases and the
    // plate in 25%; the remaining 25% fall through to the wheel or rating.
    if (Math::Probably(50) && store.GetCurrencyItemsCount(Item::Type::BALL, true) >= 1) return Offer::UNLOCK1;
    if (Math::Probably(50) && store.GetCurrencyItemsCount(Item::Type::PLATE, true) >= 1) return Offer::UNLOCK2;
    // "wheel.time" holds the moment the wheel is free again. A stored 1000 at time 940 leaves 60,
    // so rating is offered; from 1000 on it is the wheel. With nothing stored the default 0 makes
    // the wheel available at once.
    if (Storage::GetInt("wheel.time", 0) - Times::Now() <= 0) return Offer::WHEEL;
    return Offer::RATE;
}

double GameOver::AnimateShow() {
    Controller& c = *controller;
    WithPart(c.environment->background, [](Node* background) {
        background->Sequence({Tweener_Color::Fade(background, 0.25, 0.8)});
    });
    // Counted before ChooseOffer reads it further down. A show that does not follow a run leaves
    // the count alone, though it still chooses a new offer.
    if (AfterARun(c.p)) ++counterVideoButtonElapsed;
    const bool fromRevive = c.p == State::REVIVE;

    WithPart(missions, [](Node* panel) {
        panel->Create(true);
        Node_Position::SetPosition(panel, 0.0, -550.0);
        panel->Sequence({Tweener_Delay::Delay(panel, 0.5), OutElastic(Tweener_Move::Move(panel, 0.6, 0.0, -60.0, 0.0))});
    });
    WithPart(texts.score, [&c, fromRevive](Kiv::Entities::Text* text) {
        text->Create(true);
        text->SetData({c.counter->values.score.current});
        // LiftAway faded this text to 0 at the last hide, so it has to be made opaque again.
        Node_Color::SetFade(text, 1.0);
        // After the revive offer the score stays where that screen left it.
        Node_Position::SetPosition(text, 0.0, fromRevive ? -500.0 : -300.0);
        if (!fromRevive) text->Sequence({OutElastic(Tweener_Move::MoveBy(text, 0.6, 0.0, -200.0))});
    });
    WithPart(score, [fromRevive](Node* panel) {
        panel->Create(true);
        Node_Color::SetFade(panel, fromRevive ? 1.0 : 0.0);
        // Both ways end at -600: after the revive screen the panel is set there at full opacity,
        // otherwise it starts at -700 and RiseIn lifts it by 100.
        Node_Position::SetPosition(panel, 0.0, fromRevive ? -600.0 : -700.0);
        if (!fromRevive) RiseIn(panel, 0.5, 100.0);
    });
    WithPart(buttons.present, [](Kiv::Entities::Button* present) {
        present->Create(true);
        present->interactable = true;
        // Starts at 180 and slides down by 300 to rest at -120; AnimateHide moves it back by the
        // same 300.
        Node_Position::SetPosition(present, 120.0, 180.0);
        present->Sequence({Tweener_Delay::Delay(present, 1.0), OutElastic(Tweener_Move::MoveBy(present, 0.8, 0.0, -300.0))});
    });
    WithPart(buttons.restart, [](Kiv::Entities::Button* b) { Motion::FlyIn(b, 0.0, -170.0, 0.0); });
    WithPart(texts.btnRestart, [&c](Kiv::Entities::Text* label) {
        // Only the label differs: OnRestart enters GAME in both cases. An ENDLESS game reads
        // RESTART whatever its result.
        const bool next = c.counter->gameType == GameType::NORMAL && c.counter->isGameWin;
        label->SetText(I18NManager::Instance().GetValue(next ? "NEXT" : "RESTART"));
    });
    offer = ChooseOffer();
    WithPart(OfferButton(offer), [](Kiv::Entities::Button* b) { Motion::FlyIn(b, 0.0, -350.0, 0.1); });
    WithPart(buttons.store, [](Kiv::Entities::Button* b) { Motion::FlyIn(b, -170.0, -530.0, 0.3); });
    WithPart(buttons.more, [](Kiv::Entities::Button* b) { Motion::FlyIn(b, 170.0, -530.0, 0.4); });
    return 0.0;
}

double GameOver::AnimateHide() {
    WithPart(missions, [](Node* panel) {
        panel->Sequence({InElastic(Tweener_Move::Move(panel, 0.3, 0.0, -550.0, 0.0))});
    });
    WithPart(texts.score, [](Node* text) { LiftAway(text, 0.0); });
    WithPart(score, [](Node* panel) {
        LiftAway(panel, 0.1);
        // Has to come after LiftAway, whose StopTweens would drop it. The 0.3 s match LiftAway's
        // 0.1 s delay plus 0.2 s of movement, so the panel is destroyed once it is gone from view.
        panel->Sequence({Tweener_Delay::Delay(panel, 0.3), Tweener_Misc::Finish(panel, [panel] { panel->Destroy(true); })});
    });
    WithPart(buttons.present, [](Kiv::Entities::Button* present) {
        // No present can be taken while the button is on its way out.
        present->interactable = false;
        present->StopTweens(false);
        present->Sequence({InElastic(Tweener_Move::MoveBy(present, 0.3, 0.0, 300.0))});
    });
    // The buttons leave in the reverse of their entrance: store and more at once, the offer after
    // 0.1 s, restart after 0.2 s.
    WithPart(buttons.restart, [](Kiv::Entities::Button* b) { Motion::FlyOut(b, 0.2, false); });
    // All offer buttons are sent off, not just that of `offer`: ReplaceByRate may have brought in
    // the rate button without changing that field.
    for (Offer kind : {Offer::RATE, Offer::VIDEO, Offer::UNLOCK1, Offer::UNLOCK2, Offer::WHEEL})
        WithPart(OfferButton(kind), [](Kiv::Entities::Button* b) { Motion::FlyOut(b, 0.1, false); });
    WithPart(buttons.store, [](Kiv::Entities::Button* b) { Motion::FlyOut(b, 0.0, false); });
    WithPart(buttons.more, [](Kiv::Entities::Button* b) { Motion::FlyOut(b, 0.0, false); });
    return 0.3;
}

void GameOver::OnShown() {
    if (AfterARun(controller->p)) FadeMenuMusicIn(*this);
}

void GameOver::OnHidden() {
    for (Node* part : {missions, score, static_cast<Node*>(buttons.restart), static_cast<Node*>(buttons.store),
                       static_cast<Node*>(buttons.more), static_cast<Node*>(buttons.rate), static_cast<Node*>(buttons.video),
                       static_cast<Node*>(buttons.present), static_cast<Node*>(buttons.unlock1),
                       static_cast<Node*>(buttons.unlock2), static_cast<Node*>(buttons.wheel)})
        WithPart(part, [](Node* node) { node->Destroy(true); });
}

void GameOver::HideThen(State target, bool flash) {
    // The state changes in Hide's callback, so the parts can fly out before the next state sets up
    // its own.
    Hide([this, target, flash] {
        if (flash)
            Flash(target);
        else
            controller->ChangeState(target, 0);
    });
}

void GameOver::Flash(State target) {
    // Unlike this screen's own parts, the foreground is used without a check, so a scene that lets
    // the player leave by restart or home has to set it.
    Node* cover = controller->environment->foreground;
    cover->Create(true);
    cover->StopTweens(false);
    // The change of state sits between the two fades, so it happens while the cover is opaque: 0.2
    // s up, the swap, 0.2 s down, then the cover is destroyed.
    cover->Sequence({Tweener_Color::Fade(cover, 0.2, 1.0), Tweener_Misc::Finish(cover, [this, target] {
                         Controller& c = *controller;
                         c.character->Destroy(true);
                         c.counter->OnTimeFinish();
                         // Entered straight, so the next state sees FINISH as the previous one.
                         c.state = State::FINISH;
                         c.ChangeState(target, 0);
                     }),
                     Tweener_Color::Fade(cover, 0.2, 0.0), Tweener_Misc::Finish(cover, [cover] { cover->Destroy(true); })});
}

void GameOver::OnRestart() { HideThen(State::GAME, true); }
void GameOver::OnMore() { HideThen(State::MENU, true); }
void GameOver::OnStore() { HideThen(State::STORE, false); }
void GameOver::OnWheel() { controller->ChangeState(State::WHEEL, 0); }
void GameOver::OnRate() { AdsManager::Instance().Rate(); }
void GameOver::OnFacebook() { AdsManager::Instance().OpenFacebook(); }
void GameOver::OnTwitter() { AdsManager::Instance().OpenFacebook(); }
void GameOver::OnInstagram() { AdsManager::Instance().OpenFacebook(); }

// UnlockRandom runs the action after its popup closes, or at once when no skin is left to draw.
// Nothing has to follow here, so it is empty. The `true` makes the player pay the drawn skin's
// price.
void GameOver::OnUnlock1() { controller->popups.unlock.random->Show(Item::Type::BALL, [] {}, true); }
void GameOver::OnUnlock2() { controller->popups.unlock.random->Show(Item::Type::PLATE, [] {}, true); }

void GameOver::OnVideo() {
    controller->popups.process->Show(Popups::Process::Type::INCENTIVIZED, [this](bool watched) {
        // An unwatched video leaves the offer in place, so the player can try again.
        if (!watched) {
            WithPart(buttons.video, [](Kiv::Entities::Button* b) { Motion::Shake(b); });
            return;
        }
        controller->popups.currency.promotion->Show(50);
        WithPart(buttons.video, [this](Kiv::Entities::Button* b) { ReplaceByRate(b); });
    });
}

void GameOver::OnShare() {
    controller->popups.process->Show(Popups::Process::Type::SHARE, [this](bool shared) {
        if (!shared) WithPart(buttons.share, [](Kiv::Entities::Button* b) { Motion::Shake(b); });
    });
}

void GameOver::OnSmallShare() { OnShare(); }

void GameOver::OnUpdateData() {
    Kiv::Entities::Button* unlock1 = buttons.unlock1;
    Kiv::Entities::Button* unlock2 = buttons.unlock2;
    const bool shown1 = unlock1 != nullptr && unlock1->states.create;
    const bool shown2 = unlock2 != nullptr && unlock2->states.create;
    // Another offer may be on screen, for example after a skin came from elsewhere; then there is
    // nothing to replace.
    if (!shown1 && !shown2) return;
    // Just one button is handed to ReplaceByRate, so the rate button rises once. With both shown,
    // unlock1 simply flies out and unlock2 gives its place.
    Kiv::Entities::Button* leaving = shown2 ? unlock2 : unlock1;
    if (shown1 && leaving != unlock1) Motion::FlyOut(unlock1, 0.0, true);
    if (shown2 && leaving != unlock2) Motion::FlyOut(unlock2, 0.0, true);
    ReplaceByRate(leaving);
}

void GameOver::ReplaceByRate(Kiv::Entities::Button* leaving) {
    // Read before FlyOut sets the button moving. `leaving` must not be null: OnVideo ensures it
    // through WithPart, OnUpdateData through its shown flags.
    const double y = Node_Position::GetPositionY(leaving);
    Motion::FlyOut(leaving, 0.0, true);
    WithPart(buttons.rate, [y](Kiv::Entities::Button* rate) {
        rate->Create(true);
        rate->interactable = true;
        Node_Color::SetFade(rate, 0.0);
        // Starts 200 below the old button and rises by 200, so a button at -120 is followed by one
        // going from -320 to -120. The 0.5 s delay lets the old one leave first.
        Node_Position::SetPosition(rate, 0.0, y - 200.0);
        RiseIn(rate, 0.5, 200.0);
    });
}

}  // namespace Kiv::Application::Screens
