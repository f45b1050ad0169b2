/*
 * Gives one interface over a node's 3D and 2D physics bodies. Velocity and simulation getters
 * prefer the 3D body, and their setters write to both kinds if present. Angular velocity setters,
 * forces, gravity and body type each address a single kind. Without the matching body, setters do
 * nothing and getters return zero, false or STATIC.
 */
#include "Kiv/Node_Physics.h"

namespace Kiv::Node_Physics {

namespace {
float F(double v) { return static_cast<float>(v); }
}  // namespace

Engine::Vec3 GetVelocity(const Base* node) {
    const Components& c = node->components;
    if (c.rigidBody != nullptr) return c.rigidBody->velocity;
    // The 2D body has no z, so 0 fills it in.
    if (c.rigidBody2d != nullptr) return Engine::Vec3(c.rigidBody2d->velocity, 0.0f);
    return Engine::Vec3(0.0f);
}

float GetVelocityX(const Base* node) { return GetVelocity(node).x; }
float GetVelocityY(const Base* node) { return GetVelocity(node).y; }
float GetVelocityZ(const Base* node) { return GetVelocity(node).z; }

void SetVelocity(Base* node, const Engine::Vec3& velocity) {
    const Components& c = node->components;
    if (c.rigidBody != nullptr) c.rigidBody->velocity = velocity;
    // The conversion to Vec2 drops z, so a 2D body takes x and y only.
    if (c.rigidBody2d != nullptr) c.rigidBody2d->velocity = Engine::Vec2(velocity);
}

void SetVelocity(Base* node, double x, double y, double z) { SetVelocity(node, Engine::Vec3(F(x), F(y), F(z))); }
void SetVelocity(Base* node, double x, double y) { SetVelocity(node, x, y, 0.0); }

// Reads the whole vector, replaces x and writes it back: (1, 2, 3) with x = 5 becomes (5, 2, 3).
// If a node has both bodies, the 2D one also receives the 3D body's y.
void SetVelocityX(Base* node, double x) {
    Engine::Vec3 v = GetVelocity(node);
    v.x = F(x);
    SetVelocity(node, v);
}

void SetVelocityY(Base* node, double y) {
    Engine::Vec3 v = GetVelocity(node);
    v.y = F(y);
    SetVelocity(node, v);
}

void SetVelocityZ(Base* node, double z) {
    Engine::Vec3 v = GetVelocity(node);
    v.z = F(z);
    SetVelocity(node, v);
}

Engine::Vec3 GetAngularVelocity(const Base* node) {
    const Components& c = node->components;
    if (c.rigidBody != nullptr) return c.rigidBody->angularVelocity;
    // The single spin value is copied into all three components, so 90 reads back as (90, 90, 90)
    // and the X, Y and Z getters agree for a 2D body.
    if (c.rigidBody2d != nullptr) return Engine::Vec3(c.rigidBody2d->angularVelocity);
    return Engine::Vec3(0.0f);
}

float GetAngularVelocityX(const Base* node) { return GetAngularVelocity(node).x; }
float GetAngularVelocityY(const Base* node) { return GetAngularVelocity(node).y; }
float GetAngularVelocityZ(const Base* node) { return GetAngularVelocity(node).z; }

void SetAngularVelocity(Base* node, const Engine::Vec3& velocity) {
    if (auto* body = node->components.rigidBody) body->angularVelocity = velocity;
}

void SetAngularVelocity(Base* node, double x, double y, double z) {
    SetAngularVelocity(node, Engine::Vec3(F(x), F(y), F(z)));
}

void SetAngularVelocity(Base* node, double x, double y) { SetAngularVelocity(node, x, y, 0.0); }

// The scalar overload is the way to set a 2D body's spin; the vector overloads leave that body
// untouched.
void SetAngularVelocity(Base* node, float w) {
    if (auto* body = node->components.rigidBody2d) body->angularVelocity = w;
}

// Edits the component in place, with no read and write back as in SetVelocityX, because only the
// 3D body is concerned.
void SetAngularVelocityX(Base* node, double x) {
    if (auto* body = node->components.rigidBody) body->angularVelocity.x = F(x);
}

void SetAngularVelocityY(Base* node, double y) {
    if (auto* body = node->components.rigidBody) body->angularVelocity.y = F(y);
}

void SetAngularVelocityZ(Base* node, double z) {
    if (auto* body = node->components.rigidBody) body->angularVelocity.z = F(z);
}

// Goes through AddForce, so this does not assign the body's velocity directly.
void SetForce(Base* node, double x, double y, double z) {
    if (auto* body = node->components.rigidBody) body->AddForce(Engine::Vec3(F(x), F(y), F(z)));
}

void SetTorque(Base* node, double x, double y, double z) {
    if (auto* body = node->components.rigidBody) body->AddTorque(Engine::Vec3(F(x), F(y), F(z)));
}

void SetExplosionForce(Base* node, const Engine::Vec3& position, double radius, double power) {
    // The order of arguments changes here: power comes first, then position, then radius.
    if (auto* body = node->components.rigidBody) body->AddExplosionForce(F(power), position, F(radius));
}

Engine::PhysicsBody2D::BodyType GetBodyType(const Base* node) {
    const auto* body = node->components.rigidBody2d;
    return body != nullptr ? body->bodyType : Engine::PhysicsBody2D::BodyType::STATIC;
}

void SetBodyType(Base* node, Engine::PhysicsBody2D::BodyType type) {
    if (auto* body = node->components.rigidBody2d) body->bodyType = type;
}

// False means either gravity is off or there is no 3D body; the 2D counterpart is GetGravityScale.
bool GetGravity(const Base* node) {
    const auto* body = node->components.rigidBody;
    return body != nullptr && body->useGravity;
}

void SetGravity(Base* node, bool state) {
    if (auto* body = node->components.rigidBody) body->useGravity = state;
}

float GetGravityScale(const Base* node) {
    const auto* body = node->components.rigidBody2d;
    return body != nullptr ? body->gravityScale : 0.0f;
}

void SetGravityScale(Base* node, double scale) {
    if (auto* body = node->components.rigidBody2d) body->gravityScale = F(scale);
}

bool GetSimulate(const Base* node) {
    const Components& c = node->components;
    // Kinematic is the opposite of simulated, hence the negation here and in SetSimulate.
    if (c.rigidBody != nullptr) return !c.rigidBody->isKinematic;
    if (c.rigidBody2d != nullptr) return c.rigidBody2d->simulated;
    return false;
}

void SetSimulate(Base* node, bool state) {
    const Components& c = node->components;
    if (c.rigidBody != nullptr) c.rigidBody->isKinematic = !state;
    if (c.rigidBody2d != nullptr) c.rigidBody2d->simulated = state;
}

void DisableSimulations(Base* node) { SetSimulate(node, false); }
void EnableSimulations(Base* node) { SetSimulate(node, true); }

// Both angular calls are needed: the vector one reaches the 3D body, and the 0.0f one selects the
// float overload for the 2D body.
void ResetVelocity(Base* node) {
    SetVelocity(node, Engine::Vec3(0.0f));
    SetAngularVelocity(node, Engine::Vec3(0.0f));
    SetAngularVelocity(node, 0.0f);
}

}  // namespace Kiv::Node_Physics
