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

protected:
    void Pulse() override;

private:
    void OpenController();

    _SDL_GameController* controller = nullptr;
    bool subsystem = false;
};

}  // namespace Engine
