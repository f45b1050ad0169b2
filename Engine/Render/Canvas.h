#pragma once

#include <algorithm>

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// How the UI canvas meets the window. The design area of 1080 x 1920 units is scaled
/// uniformly to fit the window, and the canvas then grows along the other axis until it covers
/// the whole window: no bars, and anchors stretch to the window's edges (a wide window gets a
/// wider canvas, a tall one a taller canvas). Canvas units have their origin at the lower-left
/// corner, y up; window pixels at the top-left corner, y down.
struct Canvas {
    static constexpr float kDesignWidth = 1080.0f;
    static constexpr float kDesignHeight = 1920.0f;

    /// The window's drawable size in pixels.
    Vec2 pixels{kDesignWidth, kDesignHeight};
    /// Pixels per canvas unit.
    float scale = 1.0f;
    /// The canvas size in units (at least the design area on both axes).
    Vec2 size{kDesignWidth, kDesignHeight};

    static Canvas ForPixels(const Vec2& windowPixels) {
        Canvas canvas;
        canvas.pixels = glm::max(windowPixels, Vec2(1.0f));
        canvas.scale = std::min(canvas.pixels.x / kDesignWidth, canvas.pixels.y / kDesignHeight);
        canvas.size = canvas.pixels / canvas.scale;
        return canvas;
    }

    Vec2 FromPixels(const Vec2& p) const { return Vec2(p.x / scale, size.y - p.y / scale); }
    Vec2 ToPixels(const Vec2& c) const { return Vec2(c.x * scale, (size.y - c.y) * scale); }
};

}  // namespace Engine
