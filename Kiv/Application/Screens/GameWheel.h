#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The fortune wheel.
class GameWheel : public Screen {};

}  // namespace Kiv::Application::Screens
