#pragma once

#include "Engine/Platform/Vibrator.h"

struct _SDL_GameController;

namespace Engine {

/// The device vibration on a desktop: a short rumble on the first connected game controller
/// that can rumble; without one, the pulse is only counted.
class SdlRumble final : public Vibrator {
public:
    SdlRumble();
    ~SdlRumble() override;
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    /// True while a connected game controller can rumble.
    bool CanPulse() override;

protected:
    void Pulse() override;

private:
    void OpenController();
    /// The open controller, reopened when it went away; null when none is connected.
    _SDL_GameController* Attached();

    _SDL_GameController* controller = nullptr;
    bool subsystem = false;
};

}  // namespace Engine
