#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Fatal.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

/// A line through a list of points, drawn as a flat ribbon of `width` that faces the camera.
/// Room for kMaxPoints is reserved up front, so changing the points allocates nothing.
class PolyLine : public Renderer {
public:
    static constexpr int32_t kMaxPoints = 256;

    PolyLine() { points.reserve(kMaxPoints); }

    float width = 0.2f;
    /// Colour along the line, from the first point to the last (times the material colour).
    Rgba startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba endColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// True: the points are world positions; false: they are in the object's local space.
    bool useWorldSpace = true;

    int32_t PointCount() const { return static_cast<int32_t>(points.size()); }
    /// Resizes the list; new points start at the origin.
    void SetPointCount(int32_t count) {
        KIV_ASSERT(count >= 0 && count <= kMaxPoints, "PolyLine: %d points outside 0..%d", count, kMaxPoints);
        points.resize(static_cast<std::size_t>(count), Vec3(0.0f));
    }
    void SetPoint(int32_t index, const Vec3& point) {
        KIV_ASSERT(index >= 0 && index < PointCount(), "PolyLine: point %d outside 0..%d", index, PointCount() - 1);
        points[static_cast<std::size_t>(index)] = point;
    }
    /// Replaces every point by the `count` points at `source`.
    void SetPoints(const Vec3* source, int32_t count) {
        SetPointCount(count);
        for (int32_t i = 0; i < count; ++i) points[static_cast<std::size_t>(i)] = source[i];
    }
    const Vec3& Point(int32_t index) const { return points[static_cast<std::size_t>(index)]; }

private:
    std::vector<Vec3> points;
};

}  // namespace Engine
