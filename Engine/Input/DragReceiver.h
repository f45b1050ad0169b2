#pragma once

#include "Engine/Input/PointerReceiver.h"

namespace Engine {

/// Implemented by behaviours of UI objects that scroll: a press on them or on anything inside
/// them that moves further than the router's drag threshold becomes a drag, and the pressed
/// button inside is released without a click. The mouse wheel over them scrolls them too.
class DragReceiver {
public:
    virtual ~DragReceiver() = default;
    /// The drag starts at `event` (where the press went down).
    virtual void OnDragBegin(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& event) = 0;
    /// Wheel notches: positive scrolls the content up (towards its end).
    virtual void OnWheel(float notches) = 0;
};

}  // namespace Engine
