#pragma once

#include "Kiv/Popups/Popup.h"

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Popups {

/// The game's popups: they know the controller and, unless they animate, appear and disappear
/// at once.
class Popup : public Kiv::Popups::Popup {
public:
    Controller* controller = nullptr;
};

}  // namespace Kiv::Application::Popups
