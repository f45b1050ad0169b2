/*
 * Sends pulses to one installed vibrator through a throttle; the throttle's time comes from
 * Application, so a clock must be installed there as well as a device here.
 */
#include "Kiv/Platform/Vibration.h"

#include "Engine/Core/Fatal.h"
#include "Kiv/Platform/Application.h"

namespace Kiv::Platform::Vibration {

namespace {
Engine::Vibrator* device = nullptr;
}  // namespace

void Use(Engine::Vibrator* vibrator) { device = vibrator; }

VibrationThrottle& Throttle() {
    static VibrationThrottle throttle;
    return throttle;
}

void VibrateThrough(VibrationThrottle& throttle) {
    KIV_ASSERT(device != nullptr, "Kiv::Platform::Vibration: no device; call Platform::Vibration::Use at start-up");
    throttle.Vibrate(Application::UnscaledTime(), *device);
}

void Vibrate(Kiv::Vibration::Style) { VibrateThrough(Throttle()); }

// Without a device this answers false, where VibrateThrough asserts.
bool Support() { return device != nullptr && device->CanPulse(); }

}  // namespace Kiv::Platform::Vibration
