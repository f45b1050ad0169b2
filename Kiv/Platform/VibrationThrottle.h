#pragma once

#include "Engine/Platform/Vibrator.h"

namespace Kiv::Platform {

/// Drops pulses that come within `timeBetweenVibrations` seconds of the last one.
struct VibrationThrottle {
    /// Unscaled running time of the last pulse; 0 at start.
    float lastVibration = 0.0f;
    float timeBetweenVibrations = 1.0f;

    /// Pulses `device` when strictly more than timeBetweenVibrations passed since the last pulse.
    void Vibrate(float now, Engine::Vibrator& device) {
        if (now - lastVibration <= timeBetweenVibrations) return;
        lastVibration = now;
        device.Vibrate();
    }
};

}  // namespace Kiv::Platform
