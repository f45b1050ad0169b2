/*
 * Runs the prize wheel screen, from the choice between the free and the video spin to the payout.
 * Both spin buttons end in Spin, which clears the controls through OnWheelStart, then hands the
 * wheel a callback into OnWheelFinish. The stored "wheel.time" decides which button AnimateShow
 * offers, and a spin pushes it an hour ahead. After a payout the wheel settles at its video height
 * and the video spin returns, until OnReset swaps the free one back in. The entrances and exits
 * are tween sequences, with their follow-up work in Finish steps.
 */
#include "Kiv/Application/Screens/GameWheel.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Application/Screens/OptionalPart.h"
#include "Kiv/Application/Screens/Motion.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Screens {

namespace {

using Motion::InElastic;
using Motion::OutElastic;
using Button = Kiv::Entities::Button;

// The wheel rests 50 units higher while the video spin and its countdown are offered than it does
// for the free spin.
constexpr double kFreeWheelY = 50.0;
constexpr double kVideoWheelY = 100.0;

// Created at (x, y), then drops by 245 into place.
void DropIn(Node* node, double x, double y, Engine::Action then = {}) {
    // The title and the close button both start at y 90, so they come to rest at 90 - 245 = -155.
    node->Create(true);
    Node_Position::SetPosition(node, x, y);
    node->Sequence({OutElastic(Tweener_Move::MoveBy(node, 0.6, 0.0, -245.0)), Tweener_Misc::Finish(node, std::move(then))});
}

// A spin button rises in after `delay` and is usable once it has.
void SpinButtonIn(Button* button, double delay) {
    // Taps are refused until the rise ends, 0.6 s after the delay: with a delay of 0.5 the button
    // works after 1.1 s.
    button->interactable = false;
    Motion::RiseIn(button, 0.0, 150.0, 200.0, delay, [button] { button->interactable = true; });
}

void SpinButtonOut(Button* button) {
    button->interactable = false;
    Motion::SinkOut(button);
    // Queued after SinkOut because SinkOut stops the node's tweens and would drop this step. The
    // 0.2 s matches the length of the sink, so the button is destroyed once it has faded.
    button->Sequence({Tweener_Delay::Delay(button, 0.2), Tweener_Misc::Finish(button, [button] { button->Destroy(true); })});
}

// Sinks and fades the countdown away, then removes it; named so the countdown does not reset
// the screen a second time while it goes.
void CounterOut(Node* counter) {
    // Stopped before the new sequences are added, so a rise still under way cannot pull against
    // the sink.
    counter->StopTweens(false);
    counter->Sequence({InElastic(Tweener_Move::MoveBy(counter, 0.2, 0.0, -100.0)),
                       Tweener_Misc::Finish(counter, [counter] { counter->Destroy(true); }), Tweener_Misc::Name(counter, "animation")});
    counter->Sequence({InElastic(Tweener_Color::Fade(counter, 0.2, 0.0)), Tweener_Misc::Name(counter, "animation")});
}

}  // namespace

// A store without the key reads 0, so a player who has never spun gets a free spin. With 10000
// stored, a clock at 9000 leaves 1000 s and gives false; at 10000 the difference is 0 and the spin
// is free.
bool GameWheel::IsFreeSpin() { return Storage::GetInt("wheel.time", 0) - Times::Now() <= 0; }

double GameWheel::AnimateShow() {
    // The show is reported once the backdrop has faded in.
    WithPart(background, [](Node* backdrop) {
        backdrop->Create(true);
        Node_Color::SetFade(backdrop, 0.0);
        backdrop->Sequence({Tweener_Color::Fade(backdrop, 0.2, 1.0)});
    });
    WithPart(decoration, [](Node* header) {
        header->Create(true);
        Node_Position::SetPosition(header, 0.0, 400.0);
        header->Sequence({OutElastic(Tweener_Move::Move(header, 0.6, 0.0, 90.0, 0.0))});
    });
    WithPart(texts.title, [](Kiv::Entities::Text* title) { DropIn(title, 0.0, 90.0); });
    WithPart(buttons.close, [](Button* close) {
        close->interactable = false;
        DropIn(close, 110.0, 90.0, [close] { close->interactable = true; });
    });
    // Read once, so that the button, the countdown and the wheel's height agree even if the hour
    // runs out during this call.
    const bool free = IsFreeSpin();
    if (free) {
        SpinButtonIn(buttons.action1, 0.0);
    } else {
        SpinButtonIn(buttons.action2, 0.0);
        ShowCounter(0.0);
    }
    WithPart(wheel, [free](Misc::DisplayWheel* disc) {
        disc->Create(true);
        Node_Position::SetPosition(disc, 0.0, free ? kFreeWheelY : kVideoWheelY);
        Node_Scale::SetScale(disc, 0.0);
        disc->Sequence({Tweener_Scale::Scale(disc, 0.1, 1.0)});
    });
    // Matches the backdrop's 0.2 s fade; without a backdrop there is nothing to wait for.
    return background != nullptr ? 0.2 : 0.0;
}

void GameWheel::ShowCounter(double delay) {
    WithPart(counter, [delay](Node* countdown) { Motion::RiseIn(countdown, 0.0, 430.0, 100.0, delay); });
}

void GameWheel::OnHidden() {
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (Node* part : {counter, static_cast<Node*>(wheel), static_cast<Node*>(buttons.action1), static_cast<Node*>(buttons.action2)})
        if (part != nullptr) part->Destroy(true);
}

void GameWheel::OnAction1() { Spin(); }

void GameWheel::OnAction2() {
    controller->popups.process->Show(Popups::Process::Type::INCENTIVIZED, [this](bool watched) {
        if (watched) {
            Spin();
            return;
        }
        // The refusal shows before the screen goes.
        Button* button = buttons.action2;
        Motion::Shake(button);
        // The shake is four moves of 0.1 s, so closing after 0.4 s lets it end first. The wait
        // runs on the screen, not on the button.
        Sequence({Tweener_Delay::Delay(this, 0.4), Tweener_Misc::Finish(this, [this] { OnClose(); })});
    });
}

void GameWheel::Spin() {
    // The controls are shut off before the wheel is set going, so a second tap cannot start
    // another spin during the turn.
    OnWheelStart();
    wheel->OnAction([this](Misc::DisplayWheel::Type type, int32_t parameter) { OnWheelFinish(type, parameter); });
}

void GameWheel::OnWheelStart() {
    WithPart(buttons.close, [](Button* close) { close->interactable = false; });
    for (Button* button : {buttons.action1, buttons.action2})
        if (button != nullptr) SpinButtonOut(button);
    WithPart(counter, [](Node* countdown) {
        // On a free spin the countdown was normally not brought in, and then there is nothing to
        // sink.
        if (countdown->states.create) CounterOut(countdown);
    });
    // The hour starts from 0.2 s after the tap, whether or not the countdown was shown.
    Sequence({Tweener_Delay::Delay(this, 0.2), Tweener_Misc::Finish(this, [] {
                  // The clock is read when this step runs, not when it is queued, so the 0.2 s
                  // wait is not taken off the hour. A step run at 10000 stores 13600.
                  Storage::SetInt("wheel.time", Times::Now() + kCooldown);
                  Storage::Save();
              })});
}

void GameWheel::PayGems(int32_t gems) { controller->popups.currency.promotion->Show(gems); }

// Pays first, then sets up the next offer whatever the prize was; NONE pays nothing but still goes
// on to the video spin.
void GameWheel::OnWheelFinish(Misc::DisplayWheel::Type type, int32_t parameter) {
    using Type = Misc::DisplayWheel::Type;
    switch (type) {
        case Type::BALL:
        case Type::PLATE: {
            Popups::UnlockRandom* unlock = controller->popups.unlock.random;
            // IsShown is asked straight after Show, so an unlock popup that did not open is
            // noticed here and the player still gets something.
            unlock->Show(type == Type::BALL ? Misc::Item::Type::BALL : Misc::Item::Type::PLATE, {}, false);
            // The draw found no skin it could give: the sector's gems instead.
            if (!unlock->IsShown()) PayGems(parameter);
            break;
        }
        case Type::CURRENCY: PayGems(parameter); break;
        case Type::NONE: break;
    }
    WithPart(buttons.close, [](Button* close) { close->interactable = true; });
    // The new offer is usable about 4.2 s after the payout: 2.5 s wait, 0.6 s wheel move, 0.5 s
    // button delay and 0.6 s rise. The close button works from the start of that time.
    wheel->Sequence({Tweener_Delay::Delay(wheel, 2.5), OutElastic(Tweener_Move::Move(wheel, 0.6, 0.0, kVideoWheelY, 0.0)),
                     Tweener_Misc::Finish(wheel, [this] {
                         WithPart(counter, [this](Node* countdown) {
                             // A countdown already on screen is left as it is; a second rise would
                             // put it back at its transparent start.
                             if (!countdown->states.create) ShowCounter(0.0);
                         });
                         SpinButtonIn(buttons.action2, 0.5);
                     })});
}

void GameWheel::OnReset() {
    WithPart(wheel, [](Node* disc) { disc->Sequence({OutElastic(Tweener_Move::Move(disc, 0.6, 0.0, kFreeWheelY, 0.0))}); });
    WithPart(counter, CounterOut);
    SpinButtonOut(buttons.action2);
    // The 0.5 s delay outlasts the 0.2 s exit of the video button, so the two are not seen
    // together.
    SpinButtonIn(buttons.action1, 0.5);
}

void GameWheel::OnClose() {
    // A call while the screen is not shown does nothing, so the state is not changed from here
    // then.
    if (!IsShown()) return;
    Hide([this] { controller->ChangeState(State::NONE, 0); });
}

}  // namespace Kiv::Application::Screens
