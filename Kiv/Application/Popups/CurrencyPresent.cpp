/*
 * Runs a fixed gem gift as a timed entrance, a credit and an exit. Show stores the kind before the
 * base popup starts AnimateShow, which hands the gem burst to ShowReward as a callback and then
 * branches on the kind: the gift brings in two buttons, the bonus arms its own closing. A watched
 * video sends control from OnAction back through Hide and Show, so one popup object plays both
 * rounds and credits 50 + 50 = 100 gems in total.
 */
#include "Kiv/Application/Popups/CurrencyPresent.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Popups/GemBurst.h"
#include "Kiv/Application/Popups/RewardEntrance.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Popups {

namespace {

using Motion::InElastic;

void ShrinkOut(Node* node) {
    node->StopTweens(false);
    node->Sequence({Tweener_Delay::Delay(node, 0.2), InElastic(Tweener_Color::Fade(node, 0.2, 0.0))});
    node->Sequence({Tweener_Delay::Delay(node, 0.2), InElastic(Tweener_Scale::Scale(node, 0.2, 0.0))});
}

// Transparent at full size at (0, y), not yet usable; after `delay` it fades in (rising by
// `rise`) and becomes usable when it has.
void ButtonIn(Kiv::Entities::Button* button, double y, double rise, double delay) {
    // Cleared first, because the button is visible while it rises and a click must not land before
    // the fade has ended.
    button->interactable = false;
    Node_Scale::SetScale(button, 1.0);
    Motion::RiseIn(button, 0.0, y, rise, delay, [button] { button->interactable = true; });
}

}  // namespace

bool CurrencyPresent::Wired() const {
    return currency != nullptr && background != nullptr && decoration1 != nullptr && decoration2 != nullptr &&
           texts.currency != nullptr && buttons.action != nullptr && buttons.close != nullptr;
}

void CurrencyPresent::Show(Type kind) {
    // Must be set before the base Show, since AnimateShow reads it to choose between buttons and
    // self-closing.
    type = kind;
    Popup::Show();
}

double CurrencyPresent::AnimateShow() {
    if (!Wired()) return 0.0;
    background->Create(true);
    // Starts as an opaque white flash, holds for 0.05 s, then darkens over 0.3 s; it is done at
    // 0.35 s, before the gems burst at 0.5 s.
    Node_Color::SetColor(background, 1.0, 1.0, 1.0, 1.0);
    background->Sequence({Tweener_Delay::Delay(background, 0.05), Tweener_Color::Color(background, 0.3, 0.12, 0.12, 0.12, 1.0)});
    texts.currency->SetData({kGems});

    ShowReward(currency, decoration1, decoration2, [this] { BurstAndCredit(); });

    if (type == Type::SECOND) {
        // The credit runs at 0.5 s, well before this closing at 2 s.
        Sequence({Tweener_Delay::Delay(this, 2.0), Tweener_Misc::Finish(this, [this] { Hide(); })});
    } else {
        // The buttons start at 1.5 s and 2 s, so a click can't close the gift before its gems are
        // credited at 0.5 s.
        ButtonIn(buttons.action, 250.0, 200.0, 1.5);
        ButtonIn(buttons.close, 300.0, 0.0, 2.0);
    }
    return 0.0;
}

void CurrencyPresent::BurstAndCredit() {
    BurstGems(controller->elements->currency, background, -600.0, 600.0);
    controller->counter->OnCurrency(kGems);
    controller->counter->Save();
    Kiv::Audio::Sound.Play(audio.action, -1.0, -1.0);
}

double CurrencyPresent::AnimateHide() {
    if (!Wired() || replacing) return 0.0;
    background->StopTweens(false);
    background->Sequence({Tweener_Delay::Delay(background, 0.3), InElastic(Tweener_Color::Fade(background, 0.2, 0.0))});
    decoration1->StopTweens(false);
    decoration1->Sequence({InElastic(Tweener_Color::Fade(decoration1, 0.2, 0.0))});
    ShrinkOut(decoration2);
    ShrinkOut(currency);
    for (Kiv::Entities::Button* button : {buttons.close, buttons.action}) {
        button->interactable = false;
        Motion::SinkOut(button);
    }
    // Covers the longest exit, the backdrop's 0.3 s wait plus 0.2 s fade; the icon and ring need
    // only 0.4 s.
    return 0.5;
}

void CurrencyPresent::OnHidden() {
    // Null checks are needed here because a popup that fails Wired can still be hidden.
    if (buttons.action != nullptr) buttons.action->Destroy(true);
    if (buttons.close != nullptr) buttons.close->Destroy(true);
}

void CurrencyPresent::OnAction() {
    controller->popups.process->Show(Process::Type::INCENTIVIZED, [this](bool watched) {
        if (!watched) return;
        // The bonus replaces the gift at once and runs its own entrance.
        replacing = true;
        Hide();
        // AnimateHide reads the flag during the Hide above. Left set, it would also cut the
        // bonus's own exit two seconds later.
        replacing = false;
        Show(Type::SECOND);
    });
}

void CurrencyPresent::OnClose() { Hide(); }

}  // namespace Kiv::Application::Popups
