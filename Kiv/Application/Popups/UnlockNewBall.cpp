/*
 * Offers a ball for a video or for gems and grants it through a second popup. Both Show overloads
 * fill in the type, index, close action and gem permission before opening, because the entrance
 * calls OfferButton to pick a single button. OnVideo and OnCoin settle the price and meet in
 * Grant.
 */
#include "Kiv/Application/Popups/UnlockNewBall.h"

#include <utility>

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Popups/UnlockIndex.h"

namespace Kiv::Application::Popups {

void UnlockNewBall::Show(Misc::Item::Type type, Engine::Action action) {
    KIV_ASSERT(controller != nullptr && controller->controllers.store != nullptr,
               "UnlockNewBall: needs controller->controllers.store; wire the controller and the ControllerStore");
    const int32_t drawn = controller->controllers.store->GetRandomIndex(type, false);
    // An index of 0 means that nothing was drawn.
    if (drawn == 0) {
        // Every ball that could be offered is owned: the flow goes on without a popup.
        action();
        return;
    }
    // Reset here because an earlier level reward offer on the same object may have left it set.
    checkCoin = false;
    hideAction = std::move(action);
    this->type = type;
    index = drawn;
    Popup::Show();
}

void UnlockNewBall::Show(Misc::Item::Type type, int32_t index, Engine::Action action) {
    hideAction = std::move(action);
    this->type = type;
    checkCoin = true;
    this->index = index;
    Popup::Show();
}

Kiv::Entities::Button* UnlockNewBall::OfferButton() {
    // With 200 gems or more, a level reward shows the gem button; with 199 it shows the video
    // button. The periodic offer shows the video button even at 500 gems.
    const bool coin = checkCoin && controller->counter->values.currency >= kCoinPrice;
    return coin ? buttons.btnCoin : buttons.btnVideo;
}

void UnlockNewBall::OnVideo() {
    controller->popups.process->Show(Process::Type::INCENTIVIZED, [this](bool watched) {
        if (!watched) return;
        // The player has just watched an advert: no interstitial closes this game.
        controller->counter->values.needShowIntAd = false;
        Grant();
    });
}

void UnlockNewBall::OnCoin() {
    Counter& counter = *controller->counter;
    // The balance is checked again at the click; exactly 200 is enough and leaves 0.
    if (counter.values.currency < kCoinPrice) return;
    counter.OnCurrency(-kCoinPrice);
    counter.Save();
    Grant();
}

void UnlockNewBall::Grant() {
    // The callback runs when the presenting popup closes and reads type and index from this
    // object, so they must stay unchanged until then.
    controller->popups.unlock.index->Show(index, type, [this] {
        Misc::Item* item = controller->controllers.store->GetItemByIndex(type, index);
        if (item != nullptr) item->ChangeState(controller, Misc::Item::State::SELECTED, false);
        Hide(hideAction);
    });
}

}  // namespace Kiv::Application::Popups
