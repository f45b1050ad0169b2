/*
 * Plays one tween from its record: works out the start and end values, then turns a position of
 * 0..1 into a write. Enter must run before Apply, since it fixes the start value and picks the
 * write path once. Apply then branches on that choice, either writing the floats in place or going
 * through ApplyOther to a setter or callback. Rewind and ShiftByOneLoop prepare the same record
 * for another loop.
 */
#include "Engine/Tween/TweenRecord.h"

#include <cmath>

#include "Engine/Core/Fatal.h"

namespace Engine {

namespace {

// The change from `from` to `to` turning the short way, in (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod keeps the sign of the change, so both corrections are needed: 350 to 10 gives -340,
    // then 20. Exactly -180 becomes 180.
    float change = std::fmod(to - from, 360.0f);
    if (change > 180.0f) change -= 360.0f;
    if (change <= -180.0f) change += 360.0f;
    return change;
}

bool IsRelative(TweenMode mode) { return mode == TweenMode::RELATIVE || mode == TweenMode::ANGLES_RELATIVE; }

}  // namespace

void TweenRecord::Enter() {
    if (kind == TweenKind::SHAKE) shake.Restart();
    if (started) return;
    started = true;
    if (kind == TweenKind::FLOAT) return;
    if (kind == TweenKind::PROPERTY) {
        const TweenField place = property->Field(target);
        KIV_ASSERT(place.count <= 4, "TweenProperty::Field: %d floats named; a tween writes at most 4",
                   static_cast<int>(place.count));
        field = place.values;
        fieldCount = place.count;
        // With no field, write stays OTHER and Apply goes through the setter.
        if (field != nullptr && !killed) write = IsRelative(mode) ? TweenWrite::FIELD_ADDED : TweenWrite::FIELD_FROM_TO;
    }
    if (IsRelative(mode)) {
        applied = Vec4(0.0f);
        return;
    }
    // ANGLES replaces the goal with one reached the short way: from 350 to 10 becomes 350 to 370.
    const Vec4 goal = to;
    from = property->Get(target);
    if (kind == TweenKind::PROPERTY && mode == TweenMode::ANGLES) {
        for (int i = 0; i < 4; ++i) to[i] = from[i] + ShortestTurn(from[i], goal[i]);
    }
}

void TweenRecord::Apply(float position, bool backwards) {
    const float e = Easing::Evaluate(ease, position, curve);
    if (write == TweenWrite::FIELD_FROM_TO) {
        FieldWrite::FromTo(field, fieldCount, from, to, e);
    } else if (write == TweenWrite::FIELD_ADDED) {
        FieldWrite::Added(field, fieldCount, applied, to, e);
    } else {
        ApplyOther(position, e, backwards);
    }
}

void TweenRecord::ApplyOther(float position, float eased, bool backwards) {
    if (killed) return;
    if (kind == TweenKind::SHAKE) {
        // A shake played backwards mirrors its position, so 0.25 reads the offset at 0.75.
        const Vec3 offset = shake.OffsetAt(backwards ? 1.0f - position : position);
        property->Set(target, from + Vec4(offset, 0.0f));
        return;
    }
    if (kind == TweenKind::FLOAT) {
        onValue(from.x * (1.0f - eased) + to.x * eased);
        return;
    }
    if (!IsRelative(mode)) {
        property->Set(target, from * (1.0f - eased) + to * eased);
        return;
    }
    // Only the change since the last write goes in, so relative tweens running at once add up.
    const Vec4 now = to * eased;
    property->Set(target, property->Get(target) + (now - applied));
    applied = now;
}

void TweenRecord::Rewind() {
    if (kind != TweenKind::SHAKE) {
        // At an eased value of 0, a relative tween adds 0 - applied, taking back only its own
        // share.
        Apply(0.0f, false);
    } else if (!killed) {
        property->Set(target, from);
        shake.Restart();
    }
}

void TweenRecord::ShiftByOneLoop() {
    if (kind == TweenKind::SHAKE) return;
    if (kind == TweenKind::PROPERTY && IsRelative(mode)) {
        // The property keeps the finished offset, so the next loop adds a whole new one on top.
        applied = Vec4(0.0f);
        return;
    }
    // 2 to 5 becomes 5 to 8.
    const Vec4 change = to - from;
    from = to;
    to += change;
}

void TweenRecord::SetEase(Ease value, float amplitudeOrOvershoot, float periodSeconds) {
    ease = value;
    // Needs the duration set beforehand: 0.5 s over 2 s is stored as 0.25, and a zero duration
    // gives 0 instead of dividing.
    curve = Easing::Curve(value, amplitudeOrOvershoot, duration > 0.0f ? periodSeconds / duration : 0.0f);
}

void TweenRecord::Reset() {
    // Handles are matched by index and generation, so a generation starting over could let a stale
    // handle match a reused slot.
    const uint32_t kept = generation;
    *this = TweenRecord{};
    generation = kept;
}

}  // namespace Engine
