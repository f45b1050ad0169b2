#include "Engine/Input/InputSystem.h"

#include "Engine/Scene/Scene.h"

namespace Engine {

InputSystem::InputSystem(Scene& owner) : scene(owner), router(owner) {}

void InputSystem::Handle(const InputQueue& events, const Vec2& windowPixels, float delta) {
    router.SetCanvas(Canvas::ForPixels(windowPixels));
    for (const InputEvent& event : events) HandleOne(event);

    const bool wantSteer = (leftHeld != rightHeld) && !paused;
    if (wantSteer && !steering && !held) {
        steering = true;
        held = true;
        pointer = Vec2(windowPixels.x * 0.5f, windowPixels.y * 0.5f);
        router.SurfaceDown(pointer);
    } else if (steering && !wantSteer) {
        steering = false;
        held = false;
        router.SurfaceUp(pointer);
    }
    if (steering) {
        pointer.x += (rightHeld ? 1.0f : -1.0f) * steeringSpeed * windowPixels.x * delta;
        router.SurfaceMove(pointer);
    }
}

void InputSystem::HandleOne(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::POINTER_DOWN:
            if (steering) return;  // the keyboard's finger holds the pointer until released
            pointer = event.pixels;
            held = true;
            router.Down(event.pixels, event.touch);
            return;
        case Type::POINTER_MOVE:
            if (steering) return;
            pointer = event.pixels;
            router.Move(event.pixels, event.touch);
            return;
        case Type::POINTER_UP:
            if (steering || !held) return;
            pointer = event.pixels;
            held = false;
            router.Up(event.pixels, event.touch);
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
            quit = true;
            return;
    }
}

void InputSystem::HandleKey(Key key, bool down) {
    switch (key) {
        case Key::LEFT:
            leftHeld = down;
            return;
        case Key::RIGHT:
            rightHeld = down;
            return;
        case Key::SPACE:
        case Key::ENTER:
            if (down) router.PressFocused();
            return;
        case Key::ESCAPE:
            if (down) onBack();
            return;
        case Key::NONE:
            return;
    }
}

void InputSystem::SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    // Whatever was held is let go: the release would never arrive while in the background.
    if (pause) {
        leftHeld = rightHeld = false;
        if (held && !steering) {
            held = false;
            router.Up(pointer, true);
        }
    }
    scene.BroadcastAppFocus(!pause);
    scene.BroadcastAppPause(pause);
}

}  // namespace Engine
