#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Input/InputEvent.h"

namespace Engine {

/// The game's window and its event source.
class Window {
public:
    virtual ~Window() = default;
    /// Replaces the queue's content with the platform events that arrived since the last call.
    virtual void Pump(InputQueue& out) = 0;
    /// The drawable size in pixels (larger than the window's size on high-density screens).
    virtual Vec2 PixelSize() const = 0;
    /// Shows the frame just drawn, then waits out the rest of the frame (at most 60 a second).
    virtual void Present() = 0;
};

}  // namespace Engine
