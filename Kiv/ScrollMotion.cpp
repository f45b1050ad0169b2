#include "Kiv/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace Kiv {

namespace {
// Recent finger speed weighs this much against the older one, so a last jerk of the finger
// does not throw the list.
constexpr float kSpeedSmoothing = 0.5f;
}  // namespace

void ScrollMotion::SetRange(float low, float high) {
    min = low;
    max = std::max(low, high);
    position = Clamp(position);
}

float ScrollMotion::Clamp(float value) const { return std::clamp(value, min, max); }

void ScrollMotion::Press(float current) {
    position = Clamp(current);
    velocity = 0.0f;
    held = true;
}

float ScrollMotion::Drag(float delta, float dt) {
    const float before = position;
    position = Clamp(position + delta);
    if (dt > 0.0f) {
        const float speed = (position - before) / dt;
        velocity = kSpeedSmoothing * speed + (1.0f - kSpeedSmoothing) * velocity;
    }
    return position;
}

void ScrollMotion::Release(float idle) {
    held = false;
    if (idle > kRestTime || std::fabs(velocity) < kRest) velocity = 0.0f;
}

float ScrollMotion::Wheel(float current, float notches) {
    velocity = 0.0f;
    position = Clamp(current + notches * kNotch);
    return position;
}

float ScrollMotion::Step(float dt) {
    if (!Gliding()) return position;
    position += velocity * dt;
    velocity *= std::exp(-kDecay * dt);
    if (position <= min || position >= max) {
        // An end stops the list dead.
        position = Clamp(position);
        velocity = 0.0f;
    } else if (std::fabs(velocity) < kRest) {
        velocity = 0.0f;
    }
    return position;
}

}  // namespace Kiv
