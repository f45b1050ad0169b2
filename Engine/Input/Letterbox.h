#pragma once

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// Where the game's 9:16 area sits in a drawable of any shape: the largest box of that shape,
/// centred, with bars above and below (a tall window) or left and right (a wide one). The
/// renderer draws into it and pointer positions are mapped through it, so both agree.
struct Letterbox {
    static constexpr float kAspect = 9.0f / 16.0f;

    /// The whole drawable, in pixels.
    Vec2 drawable{0.0f};
    /// The game area's top-left corner, in drawable pixels from the drawable's top-left.
    Vec2 origin{0.0f};
    /// The game area's size in whole pixels.
    Vec2 size{0.0f};

    /// The game area of `drawable`; an empty drawable gives an empty area.
    static Letterbox Fit(const Vec2& drawable);
    /// A drawable point as game-area pixels from the area's top-left; points in the bars fall
    /// outside 0..size.
    Vec2 ToGame(const Vec2& drawablePoint) const { return drawablePoint - origin; }
    /// The area's bottom edge measured from the drawable's bottom (OpenGL's viewport origin).
    float BottomInset() const { return drawable.y - origin.y - size.y; }
};

}  // namespace Engine
