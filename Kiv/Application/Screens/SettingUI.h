#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The settings screen: sound, music and vibration switches.
class SettingUI : public Screen {};

}  // namespace Kiv::Application::Screens
