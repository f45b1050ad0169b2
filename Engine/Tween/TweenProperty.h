#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// Where a property's floats sit in its target, for tweens that write them in place.
struct TweenField {
    float* values = nullptr;  // null: the property must be written through Set
    uint8_t count = 0;        // 1 to 4 consecutive floats
};

/// Reads and writes one animatable property of some target object, so the tween engine knows
/// nothing of scene objects. Values travel as Vec4 (a position uses x, y, z; an alpha uses x).
/// Accessors are stateless and outlive every tween that points to them (static instances).
struct TweenProperty {
    virtual Vec4 Get(void* target) const = 0;
    virtual void Set(void* target, const Vec4& value) const = 0;
    /// The property's floats in `target` when writing them is all Set does and they stay where
    /// they are for the target's life; a tween then writes them without calling Set. The default
    /// (none) suits properties whose writes run code, such as a world rotation.
    virtual TweenField Field(void* /*target*/) const { return {}; }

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
