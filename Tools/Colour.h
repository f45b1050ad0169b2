/*
 * Colour arithmetic for the picture generators: blending, layering, hue conversion and brightness.
 * The functions return new values and keep alpha separate from the colour channels, so results can
 * be chained.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Tools {

/// A straight (not premultiplied) colour with channels 0..1.
struct Colour {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

// Alpha is blended too. `t` is not clamped: 0 gives x, 1 gives y, and values outside that range
// extrapolate.
inline Colour Mix(const Colour& x, const Colour& y, float t) {
    return Colour{x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

/// `top` laid over `bottom` with coverage `t` (0..1) times top's alpha.
inline Colour Over(const Colour& bottom, const Colour& top, float t) {
    const float k = std::clamp(t, 0.0f, 1.0f) * top.a;
    const float a = k + bottom.a * (1.0f - k);
    // Nothing is visible here, and the division by `a` below would be by zero.
    if (a <= 0.0f) return Colour{0.0f, 0.0f, 0.0f, 0.0f};
    auto channel = [&](float b, float c) { return (c * k + b * bottom.a * (1.0f - k)) / a; };
    return Colour{channel(bottom.r, top.r), channel(bottom.g, top.g), channel(bottom.b, top.b), a};
}

/// Hue in turns (0..1), saturation and value 0..1.
inline Colour Hsv(float h, float s, float v, float a = 1.0f) {
    // Wraps any hue into one turn: -0.25 becomes 0.75.
    h = h - std::floor(h);
    const float k = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 after wrapping, making k 6; the remainder
    // brings it back to sector 0.
    const int sector = static_cast<int>(k) % 6;
    const float f = k - std::floor(k);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return Colour{v, t, p, a};
        case 1: return Colour{q, v, p, a};
        case 2: return Colour{p, v, t, a};
        case 3: return Colour{p, q, v, a};
        case 4: return Colour{t, p, v, a};
        default: return Colour{v, p, q, a};
    }
}

// Factors above 1 brighten until a channel reaches 1; alpha is kept.
inline Colour Shade(const Colour& c, float factor) {
    return Colour{std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
                  std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

}  // namespace Tools
