#include "Engine/Backends/Sdl/SdlVirtualController.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace Engine {

SdlVirtualController::SdlVirtualController(bool withMotor) {
    // SDL drops controller input while no window has the focus, and an offscreen window never has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Stairfall test controller";
    desc.userdata = this;
    if (withMotor) desc.Rumble = &SdlVirtualController::OnRumble;
    device = SDL_JoystickAttachVirtualEx(&desc);
    if (device < 0) {
        KIV_LOG_ERROR("virtual controller: cannot attach: %s", SDL_GetError());
        return;
    }
    // The joystick is opened here only to set its state; the game opens it as a controller.
    joystick = SDL_JoystickOpen(device);
}

SdlVirtualController::~SdlVirtualController() { Unplug(); }

void SdlVirtualController::Press(Button button, bool down) {
    if (joystick == nullptr) return;
    SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(joystick), static_cast<int>(button), down ? 1 : 0);
}

void SdlVirtualController::StickX(float x) {
    if (joystick == nullptr) return;
    const float clamped = x < -1.0f ? -1.0f : (x > 1.0f ? 1.0f : x);
    SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(joystick), SDL_CONTROLLER_AXIS_LEFTX,
                               static_cast<Sint16>(clamped * 32767.0f));
}

void SdlVirtualController::Unplug() {
    if (device < 0) return;
    // Device indices shift as joysticks come and go; the instance id does not.
    if (joystick != nullptr) {
        const SDL_JoystickID instance = SDL_JoystickInstanceID(static_cast<SDL_Joystick*>(joystick));
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance) device = i;
        SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick));
        joystick = nullptr;
    }
    SDL_JoystickDetachVirtual(device);
    device = -1;
}

int SdlVirtualController::OnRumble(void* self, uint16_t low, uint16_t) {
    auto* controller = static_cast<SdlVirtualController*>(self);
    ++controller->rumbles;
    controller->lastStrength = low;
    return 0;
}

}  // namespace Engine
