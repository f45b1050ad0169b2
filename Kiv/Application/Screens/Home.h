#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The home screen: picks NORMAL or ENDLESS and starts a game.
class Home : public Screen {};

}  // namespace Kiv::Application::Screens
