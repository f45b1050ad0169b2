/*
 * Keeps one throttle for the whole program, which Vibrate passes along on each call and
 * Globals::Reset overwrites.
 */
#include "Services/VibrationUtils.h"

#include "Kiv/Platform/Vibration.h"

namespace VibrationUtils {

Kiv::Platform::VibrationThrottle& Throttle() {
    static Kiv::Platform::VibrationThrottle throttle;
    return throttle;
}

void Vibrate() { Kiv::Platform::Vibration::VibrateThrough(Throttle()); }

}  // namespace VibrationUtils
