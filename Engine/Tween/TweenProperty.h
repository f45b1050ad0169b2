#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// Reads and writes one animatable property of some target object, so the tween engine knows
/// nothing of scene objects. Values travel as Vec4 (a position uses x, y, z; an alpha uses x).
/// Accessors are stateless and outlive every tween that points to them (static instances).
struct TweenProperty {
    virtual Vec4 Get(void* target) const = 0;
    virtual void Set(void* target, const Vec4& value) const = 0;

protected:
    ~TweenProperty() = default;
};

/// How a property tween turns its value into the property's values.
enum class TweenMode : uint8_t {
    /// From the property's value when the tween starts playing (after the steps before it) to the value.
    ABSOLUTE,
    /// Moves the property by the value. Relative tweens running at once on one property add up:
    /// each update adds only the change since the last one.
    RELATIVE,
    /// Euler angles in degrees to the value, each component turning the short way
    /// (a change in (-180, 180]).
    ANGLES,
    /// Turns Euler angles by the value, full turns included (720 turns twice); adds up like RELATIVE.
    ANGLES_RELATIVE,
};

}  // namespace Engine
