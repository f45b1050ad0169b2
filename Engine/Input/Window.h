#pragma once

#include <optional>

#include "Engine/Core/MathTypes.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/Letterbox.h"
#include "Engine/Platform/WindowState.h"

namespace Engine {

/// The game's window and its event source. The game sees only its 9:16 area of the drawable
/// (`Area`): pointer events arrive in that area's pixels and `PixelSize` is that area's size.
class Window {
public:
    virtual ~Window() = default;
    /// Replaces the queue's content with the platform events that arrived since the last call.
    virtual void Pump(InputQueue& out) = 0;
    /// The whole drawable in pixels (larger than the window's size on high-density screens).
    virtual Vec2 DrawableSize() const = 0;
    /// Shows the frame just drawn.
    virtual void Present() = 0;
    /// Called before each frame starts: waits for that frame's turn (at most 60 a second). The
    /// first call sets the beat and returns at once; nothing waits where nothing caps the frames.
    virtual void WaitForNextFrame() {}
    /// The size and mode to open with next time; none for a window that is not on a desktop.
    virtual std::optional<WindowState> State() const { return std::nullopt; }
    /// Switches between desktop fullscreen and the last windowed size; nothing where the
    /// window is not on a desktop.
    virtual void ToggleFullscreen() {}

    /// Where the game's area sits in the drawable.
    Letterbox Area() const { return Letterbox::Fit(DrawableSize()); }
    /// The game area's size in pixels: what the game calls the screen.
    Vec2 PixelSize() const { return Area().size; }
};

}  // namespace Engine
