#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A 2D body: kept as data for the operations that accept one; nothing simulates 2D bodies.
class PhysicsBody2D : public Component {
public:
    enum class BodyType { DYNAMIC, KINEMATIC, STATIC };
    BodyType bodyType = BodyType::DYNAMIC;
    Vec2 velocity{0.0f};
    /// Degrees per second about the axis facing the viewer.
    float angularVelocity = 0.0f;
    float gravityScale = 1.0f;
    bool simulated = true;
};

}  // namespace Engine
