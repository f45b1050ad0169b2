/*
 * Builds synthetic SDL events and pushes them onto SDL's queue, so that input handling meets them
 * as it would real ones. Each event starts zeroed and only the fields set here carry meaning.
 * Resizing is the exception: it changes the real window and leaves SDL to report the result.
 */
#include "Engine/Backends/Sdl/SdlEventInjector.h"

#include <SDL.h>

namespace Engine::SdlEventInjector {

// Coordinates are fractions of the window, as SDL reports touches, not pixels. Any type other than
// down or up is sent as motion.
void Finger(InputEvent::Type type, int64_t finger, const Vec2& normalised) {
    SDL_Event e{};
    e.type = type == InputEvent::Type::POINTER_DOWN ? SDL_FINGERDOWN
             : type == InputEvent::Type::POINTER_UP ? SDL_FINGERUP
                                                    : SDL_FINGERMOTION;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = normalised.x;
    e.tfinger.y = normalised.y;
    e.tfinger.pressure = 1.0f;
    SDL_PushEvent(&e);
}

void MouseFromTouch(const Vec2& windowPoint) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // This id is how SDL marks mouse events it derives from touches, letting a receiver tell them
    // from a real mouse.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<Sint32>(windowPoint.x);
    e.button.y = static_cast<Sint32>(windowPoint.y);
    SDL_PushEvent(&e);
}

void MouseButton(bool down, const Vec2& windowPoint) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(windowPoint.x);
    e.button.y = static_cast<Sint32>(windowPoint.y);
    SDL_PushEvent(&e);
}

void MouseWheel(float notches, const Vec2& windowPoint) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // The whole-number field truncates towards zero: 0.5 notches gives 0 here, and only preciseY
    // keeps the half.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.mouseX = static_cast<Sint32>(windowPoint.x);
    e.wheel.mouseY = static_cast<Sint32>(windowPoint.y);
    SDL_PushEvent(&e);
}

// Only the key symbol is filled in; the scancode and modifiers stay zero.
void KeyPress(Key key, bool down, bool repeat) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    switch (key) {
        case Key::LEFT: e.key.keysym.sym = SDLK_LEFT; break;
        case Key::RIGHT: e.key.keysym.sym = SDLK_RIGHT; break;
        case Key::UP: e.key.keysym.sym = SDLK_UP; break;
        case Key::DOWN: e.key.keysym.sym = SDLK_DOWN; break;
        case Key::SPACE: e.key.keysym.sym = SDLK_SPACE; break;
        case Key::ENTER: e.key.keysym.sym = SDLK_RETURN; break;
        case Key::ESCAPE: e.key.keysym.sym = SDLK_ESCAPE; break;
        case Key::TAB: e.key.keysym.sym = SDLK_TAB; break;
        case Key::F11: e.key.keysym.sym = SDLK_F11; break;
        case Key::PAUSE: e.key.keysym.sym = SDLK_PAUSE; break;
        // NONE still sends a real key, one that has no entry of its own in Key.
        case Key::NONE: e.key.keysym.sym = SDLK_a; break;
    }
    SDL_PushEvent(&e);
}

void Focus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

void Resize(int32_t width, int32_t height) {
    // Without a GL window current on the calling thread this does nothing.
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_SetWindowSize(window, width, height);
}

}  // namespace Engine::SdlEventInjector
