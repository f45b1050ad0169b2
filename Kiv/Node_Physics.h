#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Physics/PhysicsBody2D.h"
#include "Kiv/Base.h"

namespace Kiv::Node_Physics {

/// First of: the 3D body's velocity, the 2D body's (x, y, 0); zero otherwise.
Engine::Vec3 GetVelocity(const Base* node);
float GetVelocityX(const Base* node);
float GetVelocityY(const Base* node);
float GetVelocityZ(const Base* node);
/// Each of: the 3D body, the 2D body (x and y).
void SetVelocity(Base* node, const Engine::Vec3& velocity);
void SetVelocity(Base* node, double x, double y, double z);
void SetVelocity(Base* node, double x, double y);
void SetVelocityX(Base* node, double x);
void SetVelocityY(Base* node, double y);
void SetVelocityZ(Base* node, double z);

/// First of: the 3D body's angular velocity, the 2D body's (w, w, w); zero otherwise.
Engine::Vec3 GetAngularVelocity(const Base* node);
float GetAngularVelocityX(const Base* node);
float GetAngularVelocityY(const Base* node);
float GetAngularVelocityZ(const Base* node);
/// 3D body only.
void SetAngularVelocity(Base* node, const Engine::Vec3& velocity);
void SetAngularVelocity(Base* node, double x, double y, double z);
void SetAngularVelocity(Base* node, double x, double y);
/// 2D body only.
void SetAngularVelocity(Base* node, float w);
void SetAngularVelocityX(Base* node, double x);
void SetAngularVelocityY(Base* node, double y);
void SetAngularVelocityZ(Base* node, double z);

/// Forces for the 3D body's next physics step.
void SetForce(Base* node, double x, double y, double z);
void SetTorque(Base* node, double x, double y, double z);
void SetExplosionForce(Base* node, const Engine::Vec3& position, double radius, double power);

Engine::PhysicsBody2D::BodyType GetBodyType(const Base* node);
void SetBodyType(Base* node, Engine::PhysicsBody2D::BodyType type);
bool GetGravity(const Base* node);
void SetGravity(Base* node, bool state);
float GetGravityScale(const Base* node);
void SetGravityScale(Base* node, double scale);

/// First of: the 3D body (not kinematic), the 2D body (simulated); false otherwise.
bool GetSimulate(const Base* node);
/// Each of: the 3D body (kinematic = !state), the 2D body (simulated = state).
void SetSimulate(Base* node, bool state);
void DisableSimulations(Base* node);
void EnableSimulations(Base* node);
void ResetVelocity(Base* node);

}  // namespace Kiv::Node_Physics
