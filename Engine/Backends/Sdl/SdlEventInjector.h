#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"
#include "Engine/Input/InputEvent.h"

namespace Engine::SdlEventInjector {

/// Pushes synthetic events into SDL's queue as the system would deliver them, so tests (and
/// a driver steering a real window) go through the window's own event mapping.

/// A finger going down, moving or coming up at `normalised` (0..1 across the window).
void Finger(InputEvent::Type type, int64_t finger, const Vec2& normalised);
/// The mouse event SDL synthesises for a touch (the window must drop it).
void MouseFromTouch(const Vec2& windowPoint);
/// A left mouse button press or release at `windowPoint` (screen coordinates).
void MouseButton(bool down, const Vec2& windowPoint);
/// The mouse wheel turned by `notches` (positive: rolled up, away from the user) with the
/// mouse at `windowPoint`.
void MouseWheel(float notches, const Vec2& windowPoint);
/// A key press or release; `repeat` marks the keyboard's auto-repeat.
void KeyPress(Key key, bool down, bool repeat = false);
/// The window losing (false) or gaining (true) the focus.
void Focus(bool gained);
/// Resizes the window whose GL context is current to `width` x `height` screen coordinates,
/// as the player dragging its border would.
void Resize(int32_t width, int32_t height);

}  // namespace Engine::SdlEventInjector
