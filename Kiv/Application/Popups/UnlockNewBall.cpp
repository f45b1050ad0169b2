#include "Kiv/Application/Popups/UnlockNewBall.h"

#include <utility>

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"

namespace Kiv::Application::Popups {

void UnlockNewBall::Show(Misc::Item::Type type, Engine::Action action) {
    KIV_ASSERT(controller != nullptr && controller->controllers.store != nullptr,
               "UnlockNewBall: needs controller->controllers.store; wire the controller and the ControllerStore");
    const int32_t drawn = controller->controllers.store->GetRandomIndex(type, false);
    if (drawn == 0) {
        // Every ball that could be offered is owned: the flow goes on without a popup.
        action();
        return;
    }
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

void UnlockNewBall::OnClose() { Hide(hideAction); }

}  // namespace Kiv::Application::Popups
