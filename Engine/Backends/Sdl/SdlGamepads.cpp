/*
 * Translates SDL game-controller events into the game's key presses and releases. Handle sends
 * plug and unplug events to Open and Close, pushes mapped buttons as keys straight away, and
 * records d-pad and stick state on the pad for Steer, which pushes just the arrows that changed.
 * Pads are found by joystick instance id, which stays fixed while device indices shift. Start
 * brings up the SDL subsystem these events come from, and lastUsed names the pad Rumble tries
 * first.
 */
#include "Engine/Backends/Sdl/SdlGamepads.h"

#include <SDL.h>

#include <cmath>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

void PushKey(InputQueue& out, Key key, bool down) {
    InputEvent event;
    event.type = down ? InputEvent::Type::KEY_DOWN : InputEvent::Type::KEY_UP;
    event.key = key;
    out.Push(event);
}

// D-pad left and right are missing here because Handle routes them to Steer, where they are
// combined with the stick.
Key KeyOf(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::ENTER;
        case SDL_CONTROLLER_BUTTON_B: return Key::ESCAPE;
        case SDL_CONTROLLER_BUTTON_START: return Key::PAUSE;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::DOWN;
        default: return Key::NONE;
    }
}

}  // namespace

void SdlGamepads::Start() {
    if (started) return;
    // Set before the attempt, so a failed start is logged once and not retried at every pump.
    started = true;
    subsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem) KIV_LOG_ERROR("gamepads: cannot start SDL's game controllers: %s", SDL_GetError());
    // Controllers already plugged in announce themselves with an "added" event, like new ones.
}

SdlGamepads::~SdlGamepads() {
    // The controllers are closed before the subsystem they belong to is shut down.
    for (const Pad& pad : pads) SDL_GameControllerClose(pad.controller);
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The pointer leads into `pads`, so opening or closing a pad invalidates it.
SdlGamepads::Pad* SdlGamepads::Find(int32_t instance) {
    for (Pad& pad : pads)
        if (pad.instance == instance) return &pad;
    return nullptr;
}

void SdlGamepads::Open(int32_t deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const int32_t instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A device announced twice must not get a second Pad, or its arrows would be tracked twice.
    if (Find(instance) != nullptr) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        KIV_LOG_ERROR("gamepads: cannot open controller %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    Pad pad;
    pad.controller = controller;
    pad.instance = instance;
    pads.push_back(pad);
    lastUsed = instance;
    const char* name = SDL_GameControllerName(controller);
    KIV_LOG_INFO("gamepads: %s connected%s", name != nullptr ? name : "a controller",
                 SDL_GameControllerHasRumble(controller) ? " (rumbles)" : "");
}

void SdlGamepads::Close(int32_t instance, InputQueue& out) {
    Pad* pad = Find(instance);
    if (pad == nullptr) return;
    // Whatever it held is let go: its releases will never come.
    pad->dpadLeft = pad->dpadRight = false;
    pad->stick = 0;
    // Must run before the erase below, which destroys the pad; it releases whichever arrows are
    // still held.
    Steer(*pad, out);
    SDL_GameControllerClose(pad->controller);
    pads.erase(pads.begin() + (pad - pads.data()));
    // New pads are appended, so the back of the list is the most recently connected one left.
    if (lastUsed == instance) lastUsed = pads.empty() ? -1 : pads.back().instance;
}

// An arrow is held while the d-pad or the stick asks for it, so releasing one while the other
// still holds pushes nothing. A stick going from -1 to 1 gives two events: LEFT up, then RIGHT
// down.
void SdlGamepads::Steer(Pad& pad, InputQueue& out) {
    const bool left = pad.dpadLeft || pad.stick < 0;
    const bool right = pad.dpadRight || pad.stick > 0;
    // Releases first, so a stick swung across the centre never holds both arrows at once.
    if (pad.leftHeld && !left) PushKey(out, Key::LEFT, false);
    if (pad.rightHeld && !right) PushKey(out, Key::RIGHT, false);
    if (!pad.leftHeld && left) PushKey(out, Key::LEFT, true);
    if (!pad.rightHeld && right) PushKey(out, Key::RIGHT, true);
    pad.leftHeld = left;
    pad.rightHeld = right;
}

bool SdlGamepads::Handle(const SDL_Event& e, InputQueue& out) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index; in the removal, button and axis events it is the
            // instance id.
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which, out);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = Find(e.cbutton.which);
            if (pad == nullptr) return true;
            lastUsed = pad->instance;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
                (e.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT ? pad->dpadLeft : pad->dpadRight) = down;
                Steer(*pad, out);
            } else if (const Key key = KeyOf(e.cbutton.button); key != Key::NONE) {
                PushKey(out, key, down);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = Find(e.caxis.which);
            if (pad == nullptr || e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return true;
            const float x = static_cast<float>(e.caxis.value) / 32767.0f;
            // Between the two thresholds the old direction stands: after 0.6, a reading of 0.4
            // still steers right and 0.3 lets go. A jump from 0.6 to -0.4 also lets go, because
            // the sign no longer matches, but does not steer left until -0.5.
            if (std::fabs(x) >= kStickPress) {
                pad->stick = x < 0.0f ? -1 : 1;
                lastUsed = pad->instance;
            } else if (std::fabs(x) <= kStickRelease || (x < 0.0f) != (pad->stick < 0)) {
                pad->stick = 0;  // back near the centre, or already past it
            }
            Steer(*pad, out);
            return true;
        }
        default:
            return false;
    }
}

bool SdlGamepads::Rumble(uint16_t strength, uint32_t milliseconds) {
    Pad* chosen = Find(lastUsed);
    if (chosen == nullptr || !SDL_GameControllerHasRumble(chosen->controller)) {
        chosen = nullptr;
        // There is no break, so the last pad in the list that can rumble is chosen.
        for (Pad& pad : pads)
            if (SDL_GameControllerHasRumble(pad.controller)) chosen = &pad;
    }
    return chosen != nullptr && SDL_GameControllerRumble(chosen->controller, strength, strength, milliseconds) == 0;
}

bool SdlGamepads::CanRumble() const {
    for (const Pad& pad : pads)
        if (SDL_GameControllerHasRumble(pad.controller)) return true;
    return false;
}

}  // namespace Engine
