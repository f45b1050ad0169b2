#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/Platform/Device.h"

namespace Engine {

class Scene;

/// Turns a frame's platform events into the scene's input: the pointer goes to the UI or the
/// touch surface (PointerRouter); the application's pause goes to every behaviour; keys:
/// - left and right arrows steer by dragging the touch surface, as a finger would: the first
///   arrow pressed puts a finger down at the window's centre, holding one moves it sideways,
///   speeding up over `steeringRamp` seconds to `steeringSpeed` window widths a second (a
///   finger's pace: a tap nudges, a hold turns), releasing both lifts it (the game reads the
///   drag like any other, through the pointer position);
/// - Tab moves the focus to the next button on screen; Space and Enter press the focused
///   button (or the default one);
/// - while `arrowsSteer` says no (a screen or popup with buttons in front), the arrows move the
///   focus instead: right and down to the next button, left and up to the previous one;
/// - Escape runs `onBack`; Pause (a game controller's Start) runs `onPause`; F11 runs
///   `onFullscreen`.
class InputSystem {
public:
    /// `device` (optional) always shows the pointer and the screen size, updated before any
    /// receiver hears of a change.
    explicit InputSystem(Scene& scene, Device* device = nullptr);

    /// Routes `events` for a window of `windowPixels`; `delta` (seconds) moves the keyboard drag.
    void Handle(const InputQueue& events, const Vec2& windowPixels, float delta);

    PointerRouter& Router() { return router; }
    /// Where the pointer is, in window pixels (the keyboard's finger while it steers).
    Vec2 PointerPixels() const { return pointer; }
    /// A button or finger is held (or the keyboard is steering).
    bool PointerHeld() const { return held; }
    bool Paused() const { return paused; }
    bool QuitRequested() const { return quit; }

    /// Run on Escape; empty does nothing.
    Action onBack;
    /// Run on Pause; empty does nothing.
    Action onPause;
    /// Run on F11; empty does nothing.
    Action onFullscreen;
    /// Whether the left and right arrows steer now; empty means always (up and down then do
    /// nothing).
    Function<bool(), 32> arrowsSteer;
    float steeringSpeed = 0.2f;
    float steeringRamp = 0.25f;

private:
    void HandleOne(const InputEvent& event);
    void SetPointer(const Vec2& pixels, bool isHeld);
    void HandleKey(Key key, bool down);
    bool ArrowsSteer() const { return !arrowsSteer || arrowsSteer(); }
    void SetPaused(bool pause);

    Scene& scene;
    PointerRouter router;
    Device* device;
    Vec2 pointer{0.0f};
    bool held = false;
    bool paused = false;
    bool quit = false;
    bool leftHeld = false;
    bool rightHeld = false;
    bool steering = false;
    // Seconds the current arrow has been held, for the ramp.
    float steeredFor = 0.0f;
    bool steeringRight = false;
};

}  // namespace Engine
