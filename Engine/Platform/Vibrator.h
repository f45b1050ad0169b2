#pragma once

#include <cstdint>

namespace Engine {

/// The device vibration: one default pulse per call. Every pulse is counted, so tests and the
/// driver see vibrations on machines that cannot vibrate.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    void Vibrate() {
        ++count;
        Pulse();
    }
    int32_t Count() const { return count; }
    /// True when a pulse would be felt (a device that can vibrate is there); false by default.
    virtual bool CanPulse() { return false; }

protected:
    /// What the device does for one pulse (a rumble on a game controller); nothing by default.
    virtual void Pulse() {}

private:
    int32_t count = 0;
};

}  // namespace Engine
