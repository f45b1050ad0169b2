#include "Kiv/Application/Misc/DisplayStoreElementState.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Entities/Text.h"

namespace Kiv::Application::Misc {

int32_t DisplayStoreElementState::Number(const Item& item, int32_t completeMissions) {
    if (item.category == Item::Category::MISSION && completeMissions < item.missions)
        return item.missions - completeMissions;
    return item.price;
}

void DisplayStoreElementState::Create(const Item& item) {
    Node::Create(true);
    if (text == nullptr) return;
    // Every priced badge shows its own item's price, so tiles built from one template differ.
    text->SetData({Number(item, controller->controllers.mission->GetCompleteMissions())});
}

}  // namespace Kiv::Application::Misc
