#pragma once

#include "Engine/Platform/Vibrator.h"
#include "Kiv/Platform/VibrationThrottle.h"
#include "Kiv/Vibration.h"

namespace Kiv::Platform::Vibration {

/// The device that pulses; the throttles read unscaled running time from Platform::Application.
void Use(Engine::Vibrator* vibrator);
/// The device's throttle (one pulse per second at most).
VibrationThrottle& Throttle();
/// One pulse unless the last came within a second; every style gives the same pulse.
void Vibrate(Kiv::Vibration::Style style);
/// True when the device can vibrate (a rumbling game controller is connected).
bool Support();
/// A pulse through `throttle` on the installed device (VibrationUtils keeps its own throttle).
void VibrateThrough(VibrationThrottle& throttle);

}  // namespace Kiv::Platform::Vibration
