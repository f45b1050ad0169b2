#pragma once

#include "Kiv/Screens/Screen.h"

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Screens {

/// The game's screens: they know the controller and, unless they say otherwise, appear and
/// disappear at once.
class Screen : public Kiv::Screens::Screen {
public:
    Controller* controller = nullptr;
    bool CustomShow() override { return false; }
    bool CustomHide() override { return false; }
};

}  // namespace Kiv::Application::Screens
