#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Tools {

/// Signed distances (negative inside) of simple shapes in the plane, for painting icons.
struct P {
    float x = 0, y = 0;
};
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator*(P a, float k) { return {a.x * k, a.y * k}; }
inline float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
inline float Length(P a) { return std::sqrt(Dot(a, a)); }
inline P Rotate(P a, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}

constexpr float kPi = 3.14159265f;

inline float Circle(P p, P centre, float radius) { return Length(p - centre) - radius; }

/// A box of half extents (hx, hy) with corners rounded by `radius`.
inline float RoundBox(P p, P centre, float hx, float hy, float radius) {
    const float qx = std::fabs(p.x - centre.x) - hx + radius;
    const float qy = std::fabs(p.y - centre.y) - hy + radius;
    const float outside = std::sqrt(std::fmax(qx, 0.0f) * std::fmax(qx, 0.0f) + std::fmax(qy, 0.0f) * std::fmax(qy, 0.0f));
    return outside + std::fmin(std::fmax(qx, qy), 0.0f) - radius;
}

/// The union of two shapes, and `a` with `b` cut out of it.
inline float Union(float a, float b) { return std::fmin(a, b); }
inline float Cut(float a, float b) { return std::fmax(a, -b); }

/// A segment from a to b with round ends of `radius`.
inline float Segment(P p, P a, P b, float radius) {
    const P pa = p - a, ba = b - a;
    const float h = std::fmax(0.0f, std::fmin(1.0f, Dot(pa, ba) / Dot(ba, ba)));
    return Length(pa - ba * h) - radius;
}

/// A convex polygon given counter-clockwise.
inline float Polygon(P p, std::initializer_list<P> points) {
    float distance = -1e9f;
    const P* v = points.begin();
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const P a = v[i], b = v[(i + 1) % n];
        const P edge = b - a;
        const P normal{edge.y / Length(edge), -edge.x / Length(edge)};
        distance = std::fmax(distance, Dot(p - a, normal));
    }
    return distance;
}

/// A five-pointed star of outer radius r, point up (the sign is exact; the size roughly so).
inline float Star(P p, P centre, float r, float innerRatio = 0.45f) {
    const P q = p - centre;
    // Fold into one of ten wedges (angles from +y towards +x) and test against the edge from
    // the point's tip to the next inner corner: the origin lies on its negative side.
    const float wedge = 2.0f * kPi / 10.0f;
    float angle = std::fmod(std::fabs(std::atan2(q.x, q.y)), 2.0f * wedge);
    if (angle > wedge) angle = 2.0f * wedge - angle;
    const float len = Length(q);
    const P local{len * std::sin(angle), len * std::cos(angle)};
    const P tip{0.0f, r};
    const P inner{r * innerRatio * std::sin(wedge), r * innerRatio * std::cos(wedge)};
    const P edge = inner - tip, offset = local - tip;
    return (edge.x * offset.y - edge.y * offset.x) / Length(edge);
}

inline bool Inside(float distance) { return distance <= 0.0f; }

/// A deterministic hash of integers to 0..1.
inline float Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

/// Smooth value noise on a grid that wraps every `period` cells along x.
inline float Noise(float x, float y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int i, int j) {
        const int wrapped = ((i % period) + period) % period;
        return Hash(static_cast<uint32_t>(wrapped), static_cast<uint32_t>(j + 1000), seed);
    };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

}  // namespace Tools
