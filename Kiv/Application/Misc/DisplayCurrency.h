#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// A gem read-out whose icon turns slowly while it is on screen.
class DisplayCurrency : public Entity {
public:
    Node* icon = nullptr;
    Kiv::Entities::Text* text = nullptr;

    void OnCreate() override;
};

}  // namespace Kiv::Application::Misc
