/*
 * Keeps the ribbon in a ring buffer, where `first` is the slot of the oldest point and `count` the
 * number alive. Advance drops points at the old end and appends at the new one; Measure then walks
 * from newest to oldest, and Fade reads the ages and distances they leave.
 */
#include "Engine/Render/TrailLine.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"

namespace Engine {

void TrailLine::Advance(float delta) {
    for (int32_t i = 0; i < count; ++i) points[static_cast<std::size_t>((first + i) % kMaxPoints)].age += delta;
    // Points are stored in order of birth, so the first one young enough ends the search.
    while (count > 0 && points[static_cast<std::size_t>(first)].age > time) {
        first = (first + 1) % kMaxPoints;
        --count;
    }
    if (!enabled || !emitting || !gameObject->ActiveInHierarchy()) return;
    const Vec3 here = gameObject->WorldPosition();
    if (count > 0 && glm::length(At(count - 1).position - here) < minVertexDistance) return;
    if (count == kMaxPoints) {  // full: the oldest point gives way
        first = (first + 1) % kMaxPoints;
        --count;
    }
    points[static_cast<std::size_t>((first + count) % kMaxPoints)] = Point{here, 0.0f, 0.0f};
    ++count;
    Measure();
}

void TrailLine::Measure() {
    float along = 0.0f;
    for (int32_t i = count - 1; i >= 0; --i) {
        Point& point = Mutable(i);
        if (i < count - 1) {
            const Vec3& newer = At(i + 1).position;
            const float segment = glm::length(point.position - newer);
            // With maxLength 5, along 4 and segment 2, the point moves halfway back. Here `along`
            // is below maxLength, so segment is above zero in the division.
            if (maxLength > 0.0f && along + segment >= maxLength) {
                // The ribbon ends exactly at maxLength: this point moves onto the cut and every
                // older one goes.
                point.position = newer + (point.position - newer) * ((maxLength - along) / segment);
                point.along = maxLength;
                // Makes the cut point the oldest, dropping the i points before it.
                first = (first + i) % kMaxPoints;
                count -= i;
                return;
            }
            along += segment;
        }
        point.along = along;
    }
}

float TrailLine::Fade(int32_t i) const {
    const Point& point = At(i);
    float fade = point.age / std::max(time, 1e-4f);
    if (maxLength > 0.0f) fade = std::max(fade, point.along / maxLength);
    return std::min(fade, 1.0f);
}

}  // namespace Engine
