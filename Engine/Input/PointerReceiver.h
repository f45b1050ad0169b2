#pragma once

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// Where the pointer is, in window pixels (origin top-left) and in canvas units (origin
/// bottom-left, 1080 wide).
struct PointerEvent {
    Vec2 pixels{0.0f};
    Vec2 canvas{0.0f};
};

/// Implemented by behaviours of UI objects that take pointer input. The UI router delivers
/// the entries to the top-most interactable object under the pointer.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Down and up on the same object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The object became the selected one (pointer down on it, or keyboard focus).
    virtual void OnSelect() {}
};

/// Implemented by the full-screen touch surface behind the UI: what no UI object takes.
class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;
    virtual void OnTouchDown(const PointerEvent&) {}
    virtual void OnTouchMove(const PointerEvent&) {}
    virtual void OnTouchUp(const PointerEvent&) {}
};

}  // namespace Engine
