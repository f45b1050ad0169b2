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
    /// Whether a pulse would be felt now: a phone always vibrates (and headless runs stand in
    /// for one); a desktop only with a rumbling game controller connected.
    virtual bool CanVibrate() const { return true; }

protected:
    /// What the device does for one pulse (a rumble on a game controller); nothing by default.
    virtual void Pulse() {}

private:
    int32_t count = 0;
};

}  // namespace Engine
