#pragma once

#include "Kiv/Platform/VibrationThrottle.h"

/// A throttled default vibration with its own record of the last pulse, beside the game's
/// Kiv::Vibration (which honours the player's switch); this one does not ask the switch.
namespace VibrationUtils {

Kiv::Platform::VibrationThrottle& Throttle();
void Vibrate();

}  // namespace VibrationUtils
