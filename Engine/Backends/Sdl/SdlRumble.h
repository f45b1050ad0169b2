#pragma once

#include "Engine/Platform/Vibrator.h"

namespace Engine {

class SdlGamepads;

/// The device vibration on a desktop: a short rumble on the game controller used last (or any
/// other that can rumble); without one, the pulse is only counted.
class SdlRumble final : public Vibrator {
public:
    /// `gamepads` must outlive the rumble.
    explicit SdlRumble(SdlGamepads& gamepads) : gamepads(gamepads) {}

    bool CanVibrate() const override;

protected:
    void Pulse() override;

private:
    SdlGamepads& gamepads;
};

}  // namespace Engine
