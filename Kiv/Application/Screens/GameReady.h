#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The ready screen: the first touch hides it and starts the game.
class GameReady : public Screen {};

}  // namespace Kiv::Application::Screens
