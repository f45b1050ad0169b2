/*
 * Applies a frame's events in order, then turns held arrow keys into a simulated finger on the
 * touch surface. Real and simulated presses share one position and one held flag, so real pointer
 * events are ignored while steering, and steering waits until a real press ends. Each pointer
 * change is stored through SetPointer before the router is told. The canvas and screen size are
 * refreshed first, so events are routed against the current window.
 */
#include "Engine/Input/InputSystem.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Engine {

InputSystem::InputSystem(Scene& owner, Device* shown) : scene(owner), router(owner), device(shown) {}

void InputSystem::SetPointer(const Vec2& pixels, bool isHeld) {
    pointer = pixels;
    held = isHeld;
    // Receivers ask the device where the pointer is, so it changes before they hear of it.
    if (device != nullptr) {
        device->pointerPosition = pixels;
        device->pointerDown = isHeld;
    }
}

void InputSystem::Handle(const InputQueue& events, const Vec2& windowPixels, float delta) {
    router.SetCanvas(Canvas::ForPixels(windowPixels));
    if (device != nullptr) device->screenSize = windowPixels;
    for (const InputEvent& event : events) HandleOne(event);

    // Both arrows together cancel out. This runs after the event loop, so an arrow pressed and
    // released within one frame never starts a drag.
    const bool wantSteer = (leftHeld != rightHeld) && !paused && ArrowsSteer();
    if (wantSteer && !steering && !held) {
        steering = true;
        steeredFor = 0.0f;
        steeringRight = rightHeld;
        SetPointer(Vec2(windowPixels.x * 0.5f, windowPixels.y * 0.5f), true);
        router.SurfaceDown(pointer);
    } else if (steering && !wantSteer) {
        steering = false;
        SetPointer(pointer, false);
        router.SurfaceUp(pointer);
    }
    if (steering) {
        // Turning the other way starts the ramp again, as a finger slows to reverse.
        if (rightHeld != steeringRight) steeredFor = 0.0f;
        steeringRight = rightHeld;
        steeredFor += delta;
        // The current frame's delta is already counted. With a ramp of 0.25, a first frame of 0.05
        // s gives pace 0.2; at speed 0.2 in a 1000-pixel window that moves 2 pixels, against 10 at
        // full pace. A ramp of zero or less starts at full pace.
        const float pace = steeringRamp > 0.0f ? std::min(1.0f, steeredFor / steeringRamp) : 1.0f;
        SetPointer(Vec2(pointer.x + (rightHeld ? 1.0f : -1.0f) * pace * steeringSpeed * windowPixels.x * delta, pointer.y),
                   true);
        router.SurfaceMove(pointer);
    }
}

void InputSystem::HandleOne(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::POINTER_DOWN:
            if (steering) return;  // the keyboard's finger holds the pointer until released
            SetPointer(event.pixels, true);
            router.Down(event.pixels, event.touch);
            return;
        case Type::POINTER_MOVE:
            if (steering) return;
            SetPointer(event.pixels, held);
            router.Move(event.pixels, event.touch);
            return;
        case Type::POINTER_UP:
            // A release without a matching press is dropped, as when SetPaused has already let the
            // pointer go.
            if (steering || !held) return;
            SetPointer(event.pixels, false);
            router.Up(event.pixels, event.touch);
            return;
        case Type::WHEEL:
            router.Wheel(event.pixels, event.wheel);
            return;
        case Type::KEY_DOWN:
        case Type::KEY_UP:
            HandleKey(event.key, event.type == Type::KEY_DOWN);
            return;
        case Type::APP_PAUSE:
        case Type::APP_RESUME:
            SetPaused(event.type == Type::APP_PAUSE);
            return;
        case Type::QUIT:
            // Only a flag is set, so the rest of the queue is still handled.
            quit = true;
            return;
    }
}

void InputSystem::HandleKey(Key key, bool down) {
    switch (key) {
        case Key::LEFT:
        case Key::RIGHT:
            (key == Key::LEFT ? leftHeld : rightHeld) = down;
            // The arrow is recorded as held even when it moves the focus, so steering can begin
            // during the same hold once ArrowsSteer turns true.
            if (down && !ArrowsSteer()) key == Key::RIGHT ? router.FocusNext() : router.FocusPrevious();
            return;
        case Key::UP:
        case Key::DOWN:
            if (down && !ArrowsSteer()) key == Key::DOWN ? router.FocusNext() : router.FocusPrevious();
            return;
        case Key::SPACE:
        case Key::ENTER:
            if (down) router.PressFocused();
            return;
        case Key::ESCAPE:
            if (down) onBack();
            return;
        case Key::TAB:
            if (down) router.FocusNext();
            return;
        case Key::PAUSE:
            if (down) onPause();
            return;
        case Key::F11:
            if (down) onFullscreen();
            return;
        case Key::NONE:
            return;
    }
}

void InputSystem::SetPaused(bool pause) {
    // Repeated pause or resume events stop here, so behaviours hear of real changes only.
    if (pause == paused) return;
    paused = pause;
    // Whatever was held is let go: the release would never arrive while in the background.
    if (pause) {
        // A keyboard drag is not lifted here: Handle does that after the event loop, when it finds
        // no arrow held.
        leftHeld = rightHeld = false;
        if (held && !steering) {
            SetPointer(pointer, false);
            router.Up(pointer, true);
        }
    }
    scene.BroadcastAppFocus(!pause);
    scene.BroadcastAppPause(pause);
}

}  // namespace Engine
