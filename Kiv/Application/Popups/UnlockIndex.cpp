/*
 * Selects a skin in the store's catalogue and then opens the shared unlock popup to present it.
 * The lookup comes first, so a bad index is caught before the popup's fields change.
 */
#include "Kiv/Application/Popups/UnlockIndex.h"

#include <utility>

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"

namespace Kiv::Application::Popups {

void UnlockIndex::Show(int32_t index, Misc::Item::Type type, Engine::Action action) {
    KIV_ASSERT(controller != nullptr && controller->controllers.store != nullptr,
               "UnlockIndex: needs controller->controllers.store; wire the controller and the ControllerStore");
    Misc::Item* item = controller->controllers.store->GetItemByIndex(type, index);
    KIV_ASSERT(item != nullptr, "UnlockIndex.Show(%d, type %d): no such item in the catalogue; pass an item it lists",
               index, static_cast<int32_t>(type));
    // Kept for OnClose, which passes it on to Hide.
    hideAction = std::move(action);
    this->index = index;
    this->type = type;
    // Selecting before the popup opens means the skin is already the player's choice while it is
    // being presented.
    item->ChangeState(controller, Misc::Item::State::SELECTED, false);
    Popup::Show();
}

}  // namespace Kiv::Application::Popups
