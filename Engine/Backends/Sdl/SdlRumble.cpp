/*
 * Rumbles one game controller at a fixed strength and length. CanPulse and Pulse both go through
 * Attached, which keeps the open controller while it stays plugged in and otherwise closes it and
 * scans for another.
 */
#include "Engine/Backends/Sdl/SdlRumble.h"

#include <SDL2/SDL.h>

namespace Engine {

namespace {
// About three quarters of the 0xFFFF maximum, sent to both motors.
constexpr Uint16 kStrength = 0xC000;
constexpr Uint32 kPulseMilliseconds = 200;
}  // namespace

SdlRumble::SdlRumble() { subsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

SdlRumble::~SdlRumble() {
    if (controller != nullptr) SDL_GameControllerClose(controller);
    // SDL counts subsystem starts, so only a start that succeeded is paired with a quit.
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumble::OpenController() {
    // A controller that fails to open leaves the pointer null, so the scan moves on to the next
    // device.
    for (int i = 0; i < SDL_NumJoysticks() && controller == nullptr; ++i)
        if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
}

_SDL_GameController* SdlRumble::Attached() {
    if (!subsystem) return nullptr;
    // Controllers come and go; look again whenever none is open.
    if (controller == nullptr || !SDL_GameControllerGetAttached(controller)) {
        if (controller != nullptr) SDL_GameControllerClose(controller);
        controller = nullptr;
        OpenController();
    }
    return controller;
}

bool SdlRumble::CanPulse() {
    SDL_GameController* open = Attached();
    return open != nullptr && SDL_GameControllerHasRumble(open) == SDL_TRUE;
}

void SdlRumble::Pulse() {
    if (SDL_GameController* open = Attached()) SDL_GameControllerRumble(open, kStrength, kStrength, kPulseMilliseconds);
}

}  // namespace Engine
