#pragma once

#include <cstdint>

namespace Engine {

/// A game controller that exists only in SDL (its virtual joystick driver), for tests and a
/// driver steering a real window: plugging it in, pressing its buttons and moving its stick go
/// through SDL's own controller events, and the rumbles asked of it are recorded.
class SdlVirtualController {
public:
    /// Buttons and axes as SDL's game-controller API numbers them.
    enum class Button : uint8_t { A = 0, B = 1, START = 6, DPAD_LEFT = 13, DPAD_RIGHT = 14 };

    /// Plugs the controller in; `rumbles` says whether it has a motor. SDL's video or
    /// game-controller subsystem must be running (a window is open). Controllers are then heard
    /// even without the window's focus. SDL reads a button's state at each pump, so a press and
    /// a release between two pumps are never seen.
    explicit SdlVirtualController(bool rumbles = true);
    /// Unplugs it.
    ~SdlVirtualController();
    SdlVirtualController(const SdlVirtualController&) = delete;
    SdlVirtualController& operator=(const SdlVirtualController&) = delete;

    bool Attached() const { return device >= 0; }
    void Press(Button button, bool down);
    /// The left stick's x, -1 (left) to 1 (right).
    void StickX(float x);
    void Unplug();

    /// Rumbles received, and the low-frequency strength of the last.
    int32_t Rumbles() const { return rumbles; }
    uint16_t LastStrength() const { return lastStrength; }

private:
    static int OnRumble(void* self, uint16_t low, uint16_t high);

    int32_t device = -1;
    void* joystick = nullptr;
    int32_t rumbles = 0;
    uint16_t lastStrength = 0;
};

}  // namespace Engine
