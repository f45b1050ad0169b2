#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The revive offer: continue the run after a rewarded video.
class GameRevive : public Screen {};

}  // namespace Kiv::Application::Screens
