#pragma once

#include <cmath>
#include <vector>

#include "Engine/Backends/Gles3/GlStream.h"

namespace Engine {

/// Appends a flat band through `count` points, turned to face the camera at `eye`:
/// `at(i)` gives point i's position, `width(i)` and `color(i)` its width and colour.
template <typename At, typename Width, typename Color>
void AppendRibbon(std::vector<FlatVertex>& out, int count, const Vec3& eye, At at, Width width, Color color) {
    if (count < 2) return;
    Vec3 previousLeft{0.0f}, previousRight{0.0f};
    Rgba previousColor{};
    for (int i = 0; i < count; ++i) {
        const Vec3 p = at(i);
        const Vec3 towards = i + 1 < count ? at(i + 1) - p : p - at(i - 1);
        Vec3 side = glm::cross(towards, eye - p);
        const float length = glm::length(side);
        side = length > 1e-6f ? side / length * (width(i) * 0.5f) : Vec3(0.0f);
        const Vec3 left = p - side, right = p + side;
        const Rgba c = color(i);
        const float v = static_cast<float>(i) / static_cast<float>(count - 1);
        if (i > 0) {
            const float pv = static_cast<float>(i - 1) / static_cast<float>(count - 1);
            out.push_back({previousLeft, {0, pv}, previousColor});
            out.push_back({previousRight, {1, pv}, previousColor});
            out.push_back({right, {1, v}, c});
            out.push_back({previousLeft, {0, pv}, previousColor});
            out.push_back({right, {1, v}, c});
            out.push_back({left, {0, v}, c});
        }
        previousLeft = left;
        previousRight = right;
        previousColor = c;
    }
}

/// Appends a quad as two triangles: corners in order around it, with their uvs.
inline void AppendQuad(std::vector<FlatVertex>& out, const Vec3 (&p)[4], const Vec2 (&uv)[4], const Rgba& color) {
    out.push_back({p[0], uv[0], color});
    out.push_back({p[1], uv[1], color});
    out.push_back({p[2], uv[2], color});
    out.push_back({p[0], uv[0], color});
    out.push_back({p[2], uv[2], color});
    out.push_back({p[3], uv[3], color});
}

inline Rgba Multiply(const Rgba& a, const Rgba& b) { return Rgba{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline Rgba Lerp(const Rgba& a, const Rgba& b, float t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace Engine
