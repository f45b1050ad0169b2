#pragma once

#include <string>

#include "Kiv/Entities/Button.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Misc {

/// The settings screen's cross-promotion tile: another game's icon and name, drawn anew from
/// the promotion list each time the tile is created.
class DisplayApplication : public Kiv::Entities::Button {
public:
    Controller* controller = nullptr;
    Node* icon = nullptr;
    /// A "^1" template for the name.
    Kiv::Entities::Text* text = nullptr;
    std::string id;
    std::string name;
    std::string bundle;

    /// Draws an entry and shows its name and icon (no icon when the sprite does not exist).
    void OnCreate() override;
};

}  // namespace Kiv::Application::Misc
