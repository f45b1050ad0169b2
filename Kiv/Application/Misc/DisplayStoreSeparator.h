#pragma once

#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// The heading above a category of store tiles: its name and owned / total counts.
class DisplayStoreSeparator : public Entity {
public:
    struct Texts {
        Kiv::Entities::Text* name = nullptr;
        /// A "^1/^2" template: owned, total.
        Kiv::Entities::Text* count = nullptr;
    };

    Texts texts;
    Item::Category category = Item::Category::NONE;
    Item::Type type = Item::Type::NONE;

    /// Writes the translated name and the counts from the catalogue.
    virtual void OnUpdateData();
    /// Each stores the value, then refreshes.
    virtual void SetType(Item::Type value);
    virtual void SetCategory(Item::Category value);

    /// The English heading of a category; null for one without a heading.
    static const char* Name(Item::Category category);
};

}  // namespace Kiv::Application::Misc
