#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The game-over screen: score, gems, restart and the reward offers.
class GameOver : public Screen {};

}  // namespace Kiv::Application::Screens
