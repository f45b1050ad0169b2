#pragma once

#include "Kiv/Screens/Screen.h"

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Screens {

/// The game's screens: they know the controller and, unless they animate, appear and disappear
/// at once.
class Screen : public Kiv::Screens::Screen {
public:
    Controller* controller = nullptr;
};

}  // namespace Kiv::Application::Screens
