#pragma once

#include <array>
#include <cstdint>

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Surface response of a body's volumes.
struct PhysicsMaterial {
    float friction = 0.5f;
    /// 0 = no bounce, 1 = perfectly elastic.
    float bounciness = 0.0f;
};

/// A 3D rigid body. Its volumes are the object's solid Volume parts (trigger volumes of the
/// object move with it but only report overlaps). Code reads and writes velocities and the
/// object's transform at any time; the physics world takes the values before each step and
/// writes a dynamic body's pose and velocities back after it. Kinematic bodies follow their
/// object's transform, push dynamic bodies they meet, and keep their velocities untouched, so
/// switching back to dynamic resumes from the stored velocities.
class PhysicsBody : public Component {
public:
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    /// Units per second.
    Vec3 velocity{0.0f};
    /// Radians per second about each world axis.
    Vec3 angularVelocity{0.0f};
    /// Linear and angular damping: velocities decay as e^(-drag * seconds).
    float drag = 0.0f;
    float angularDrag = 0.05f;
    PhysicsMaterial material;
    /// Sweep tests against thin volumes for fast bodies.
    bool continuous = false;
    /// Locks rotation on all axes (the body still moves).
    bool freezeRotation = false;

    /// Adds a force for the next step (newtons; cleared after the step).
    void AddForce(const Vec3& force) { pendingForce += force; }
    void AddTorque(const Vec3& torque) { pendingTorque += torque; }
    /// Pushes the body away from `position`, stronger near it, nothing beyond `radius`.
    void AddExplosionForce(float power, const Vec3& position, float radius);

    /// What the physics world applies at the next step and then clears.
    Vec3 pendingForce{0.0f};
    Vec3 pendingTorque{0.0f};
};

}  // namespace Engine
