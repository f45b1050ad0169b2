#include "Kiv/Application/Popups/UnlockRandom.h"

#include <utility>

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"

namespace Kiv::Application::Popups {

void UnlockRandom::Show(Misc::Item::Type type, Engine::Action action, bool currency) {
    KIV_ASSERT(controller != nullptr && controller->controllers.store != nullptr,
               "UnlockRandom: needs controller->controllers.store; wire the controller and the ControllerStore");
    ControllerStore& store = *controller->controllers.store;
    const int32_t drawn = store.GetRandomIndex(type, false);
    if (drawn == 0) {
        // Every skin of the type that could be offered is owned: the flow goes on without a popup.
        action();
        return;
    }
    hideAction = std::move(action);
    index = drawn;
    this->type = type;
    Misc::Item* item = store.GetItemByIndex(type, drawn);
    // The skin and its charge go into one commit: a kill between two saves would leave the
    // skin owned and the gems unspent.
    item->ChangeState(controller, Misc::Item::State::SELECTED, currency);
    if (currency) {
        KIV_ASSERT(controller->counter != nullptr, "UnlockRandom: a paid unlock needs controller->counter; wire it");
        controller->counter->OnCurrency(-item->price);
        controller->counter->Save();
    }
    Popup::Show();
}

}  // namespace Kiv::Application::Popups
