#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

/// A colour with four channels from 0 to 1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// Builds a colour from channels written as fractions of 255.
constexpr Rgba Rgba255(float r, float g, float b, float a = 255.0f) {
    return Rgba{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace Engine
