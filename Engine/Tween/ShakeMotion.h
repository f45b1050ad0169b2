#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// The random path of a shake around a start value: `vibrato` points, each roughly on the
/// opposite side of the one before (turned by up to `randomness` degrees), then back to the
/// start. Points are drawn from Random::Shared() as the shake reaches them, so the path is the
/// same at any frame rate; nothing is allocated.
class ShakeMotion {
public:
    ShakeMotion() = default;

    /// `strength` is the largest offset on each axis (an axis of strength 0 never moves);
    /// `randomness` is clamped to 0..180; with `fade` the points shrink towards the start.
    ShakeMotion(const Vec3& strength, int32_t vibrato, float randomness, bool fade);

    /// Begins the path again; its points are drawn anew.
    void Restart();

    /// The offset from the start value at `progress` (0..1 in playing order): exactly zero at
    /// 0 and at 1, and within `strength` on every axis in between.
    Vec3 OffsetAt(float progress);

private:
    void DrawNextPoint();
    Vec3 RandomDirection() const;
    Vec3 Turn(const Vec3& direction) const;
    Vec3 RandomInAxes() const;

    Vec3 strength{0.0f};
    Vec3 axes{0.0f};  // 1 for each axis that moves, 0 for the others
    int32_t vibrato = 0;
    float randomness = 0.0f;
    bool fade = false;

    int32_t segment = -1;  // the segment from `from` to `to`; -1 before the first
    Vec3 from{0.0f};
    Vec3 to{0.0f};
    Vec3 direction{0.0f};
};

}  // namespace Engine
