/*
 * Fills a store heading with its translated category name and its owned and total counts, and
 * rewrites both whenever the type or category is set.
 */
#include "Kiv/Application/Misc/DisplayStoreSeparator.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Entities/Text.h"
#include "Services/I18NManager.h"

namespace Kiv::Application::Misc {

const char* DisplayStoreSeparator::Name(Item::Category category) {
    switch (category) {
        case Item::Category::CURRENCY: return "CURRENCY BALLS";
        case Item::Category::FLAG: return "FLAG BALLS";
        case Item::Category::VIDEO: return "SPECIAL BALLS";
        case Item::Category::MISSION: return "CHALLENGE BALLS";
        // NONE and SOCIAL end here; on null, OnUpdateData leaves the name text as it was.
        default: return nullptr;
    }
}

void DisplayStoreSeparator::OnUpdateData() {
    if (const char* name = Name(category); name != nullptr && texts.name != nullptr)
        texts.name->SetValue(I18NManager::Instance().GetValue(name));
    if (texts.count == nullptr || controller == nullptr) return;
    const ControllerStore& store = *controller->controllers.store;
    // The call that passes true gives the owned count and the other the total, in the order the
    // template expects.
    texts.count->SetData({store.GetItemsCount(type, category, true), store.GetItemsCount(type, category)});
}

void DisplayStoreSeparator::SetType(Item::Type value) {
    type = value;
    OnUpdateData();
}

void DisplayStoreSeparator::SetCategory(Item::Category value) {
    category = value;
    OnUpdateData();
}

}  // namespace Kiv::Application::Misc
