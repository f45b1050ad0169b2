#pragma once

#include <cmath>
#include <vector>

#include "Engine/Backends/Gles3/GlStream.h"
#include "Engine/Render/Sprite.h"

// Geometry the passes build on the CPU each frame: ribbons, quads, and colour arithmetic.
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

/// The texture coordinates of a sprite's region of `texture` (the whole texture without a region).
inline void SpriteUvs(const Sprite* sprite, const Texture* texture, Vec2& low, Vec2& high) {
    low = Vec2(0.0f);
    high = Vec2(1.0f);
    if (sprite == nullptr || sprite->region.z <= 0.0f || texture == nullptr || texture->width <= 0) return;
    const Vec4& r = sprite->region;
    const Vec2 size(static_cast<float>(texture->width), static_cast<float>(texture->height));
    low = Vec2(r.x, r.y) / size;
    high = Vec2(r.x + r.z, r.y + r.w) / size;
}

inline Rgba Multiply(const Rgba& a, const Rgba& b) { return Rgba{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline Rgba Lerp(const Rgba& a, const Rgba& b, float t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace Engine
