#pragma once

#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// One badge of a store tile (price, flag, missions still needed, select, ...).
class DisplayStoreElementState : public Entity {
public:
    /// The badge's number; may be null for a badge without one.
    Kiv::Entities::Text* text = nullptr;

    using Node::Create;
    /// Creates the badge and fills its number: the missions still needed while a challenge
    /// ball's missions are not reached, otherwise the price.
    virtual void Create(const Item& item);
    /// The number the badge shows for `item` after `completeMissions` completed missions.
    static int32_t Number(const Item& item, int32_t completeMissions);
};

}  // namespace Kiv::Application::Misc
