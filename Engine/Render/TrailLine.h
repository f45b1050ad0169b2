#pragma once

#include <array>
#include <cstdint>

#include "Engine/Render/Renderer.h"

namespace Engine {

/// A ribbon left behind a moving object: world positions sampled while emitting, each fading
/// out after `time` seconds or `maxLength` units along the ribbon, whichever comes first.
class TrailLine : public Renderer {
public:
    static constexpr int32_t kMaxPoints = 128;
    struct Point {
        Vec3 position{0.0f};
        float age = 0.0f;
        /// Distance along the ribbon from the newest point, world units.
        float along = 0.0f;
    };

    /// Seconds a point lives.
    float time = 0.3f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Rgba startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Rgba endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// New points are added only while emitting.
    bool emitting = true;
    /// Minimum distance between two sampled points.
    float minVertexDistance = 0.2f;
    /// The longest the ribbon gets, world units; 0 leaves only `time` to bound it. A fast
    /// object's trail then stays a short tail instead of stretching back over the whole view.
    float maxLength = 0.0f;

    /// Removes every point.
    void Clear() { count = 0; }
    int32_t Count() const { return count; }
    /// The i-th live point, oldest first.
    const Point& At(int32_t i) const { return points[static_cast<std::size_t>((first + i) % kMaxPoints)]; }
    /// How far the i-th live point is through its life, from 0 (new) to 1 (gone): the larger of
    /// its age over `time` and its distance along the ribbon over `maxLength`. Width and colour
    /// go from their start to their end values with it.
    float Fade(int32_t i) const;

    /// Ages the points by `delta` seconds, drops the dead ones and, while emitting, samples
    /// the object's world position; then cuts the ribbon at `maxLength`, the oldest point kept
    /// moved onto the cut.
    void Advance(float delta);

private:
    Point& Mutable(int32_t i) { return points[static_cast<std::size_t>((first + i) % kMaxPoints)]; }
    void Measure();

    std::array<Point, kMaxPoints> points{};
    int32_t first = 0;
    int32_t count = 0;
};

}  // namespace Engine
