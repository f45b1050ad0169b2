#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// What the game may ask of the device: the screen, the primary pointer and the start-up options.
/// The window (or the headless runner, or the driver) keeps it up to date every frame.
struct Device {
    /// Screen size in pixels (the drawable size of the window; 1080 x 1920 headless).
    Vec2 screenSize{1080.0f, 1920.0f};
    /// The primary pointer in screen pixels, origin at the top-left.
    Vec2 pointerPosition{0.0f};
    /// True while the primary pointer (a touch, the left mouse button) is held.
    bool pointerDown = false;
    /// Frames per second the windowed runner caps to.
    int32_t targetFrameRate = 60;
    /// When false only one touch is tracked.
    bool multiTouch = true;
};

}  // namespace Engine
