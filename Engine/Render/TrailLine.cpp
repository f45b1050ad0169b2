#include "Engine/Render/TrailLine.h"

#include "Engine/Scene/GameObject.h"

namespace Engine {

void TrailLine::Advance(float delta) {
    for (int32_t i = 0; i < count; ++i) points[static_cast<std::size_t>((first + i) % kMaxPoints)].age += delta;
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
    points[static_cast<std::size_t>((first + count) % kMaxPoints)] = Point{here, 0.0f};
    ++count;
}

}  // namespace Engine
