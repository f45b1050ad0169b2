#include "Engine/Tween/ShakeMotion.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"

namespace Engine {

ShakeMotion::ShakeMotion(const Vec3& strength, int32_t vibrato, float randomness, bool fade)
    : strength(glm::abs(strength)),
      axes(strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f),
      vibrato(std::max(vibrato, 0)),
      randomness(glm::radians(std::clamp(randomness, 0.0f, 180.0f))),
      fade(fade) {}

void ShakeMotion::Restart() {
    segment = -1;
    from = to = direction = Vec3(0.0f);
}

Vec3 ShakeMotion::OffsetAt(float progress) {
    if (progress >= 1.0f) return Vec3(0.0f);
    // vibrato points plus the way back make vibrato + 1 segments of equal length.
    const int32_t segments = vibrato + 1;
    const float scaled = std::max(progress, 0.0f) * static_cast<float>(segments);
    const int32_t current = std::min(static_cast<int32_t>(scaled), segments - 1);
    while (segment < current) DrawNextPoint();
    const float local = scaled - static_cast<float>(current);
    return from * (1.0f - local) + to * local;
}

void ShakeMotion::DrawNextPoint() {
    ++segment;
    from = to;
    if (segment >= vibrato) {
        to = Vec3(0.0f);
        return;
    }
    direction = segment == 0 ? RandomDirection() : Turn(-direction);
    const float amplitude = fade ? static_cast<float>(vibrato - segment) / static_cast<float>(vibrato) : 1.0f;
    to = direction * strength * amplitude;
}

Vec3 ShakeMotion::RandomInAxes() const {
    Random& random = Random::Shared();
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    return Vec3(x, y, z) * axes;
}

Vec3 ShakeMotion::RandomDirection() const {
    // Rejection inside the unit ball gives every direction the same chance.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Vec3 v = RandomInAxes();
        const float length2 = glm::dot(v, v);
        if (length2 > 1e-4f && length2 <= 1.0f) return v / std::sqrt(length2);
    }
    if (axes.x != 0.0f) return Vec3(1.0f, 0.0f, 0.0f);
    if (axes.y != 0.0f) return Vec3(0.0f, 1.0f, 0.0f);
    return axes;
}

Vec3 ShakeMotion::Turn(const Vec3& v) const {
    if (randomness <= 0.0f) return v;
    const float angle = Random::Shared().Range(-randomness, randomness);
    // Turning about an axis made from a second direction among the moving axes keeps the
    // shake in their plane (or line) when some axes have no strength.
    Vec3 axis = glm::cross(v, RandomInAxes());
    const float length = glm::length(axis);
    if (length < 1e-3f) return v;
    axis /= length;
    const Vec3 turned = v * std::cos(angle) + glm::cross(axis, v) * std::sin(angle);
    return glm::clamp(turned, Vec3(-1.0f), Vec3(1.0f));
}

}  // namespace Engine
