#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"

/// A tween's write of a property's floats in place, shared by the tween record and the copy of
/// it a sequence keeps while the tween's step plays.
namespace Engine::FieldWrite {

/// Writes the first `count` components of `value` to `out`. The value is computed whole first:
/// the target's floats might alias anything, the caller's record included.
[[gnu::always_inline]] inline void Store(float* out, uint8_t count, const Vec4& value) {
    switch (count) {
        case 4: out[3] = value.w; [[fallthrough]];
        case 3: out[2] = value.z; [[fallthrough]];
        case 2: out[1] = value.y; [[fallthrough]];
        case 1: out[0] = value.x; break;
        default: break;
    }
}

/// Adds the first `count` components of `change` to `out`.
[[gnu::always_inline]] inline void Add(float* out, uint8_t count, const Vec4& change) {
    switch (count) {
        case 4: out[3] += change.w; [[fallthrough]];
        case 3: out[2] += change.z; [[fallthrough]];
        case 2: out[1] += change.y; [[fallthrough]];
        case 1: out[0] += change.x; break;
        default: break;
    }
}

/// From `from` to `to` at ease `e`; this form lands exactly on `from` at 0 and on `to` at 1.
[[gnu::always_inline]] inline void FromTo(float* out, uint8_t count, const Vec4& from, const Vec4& to, float e) {
    Store(out, count, from * (1.0f - e) + to * e);
}

/// Adds only the change of `to * e` since the last write (`applied`), so relative tweens running
/// at once on one property add up.
[[gnu::always_inline]] inline void Added(float* out, uint8_t count, Vec4& applied, const Vec4& to, float e) {
    const Vec4 now = to * e;
    const Vec4 change = now - applied;
    applied = now;
    Add(out, count, change);
}

}  // namespace Engine::FieldWrite
