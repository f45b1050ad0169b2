#include "Engine/Physics/PhysicsBody.h"

#include "Engine/Scene/GameObject.h"

namespace Engine {

void PhysicsBody::AddExplosionForce(float power, const Vec3& position, float radius) {
    const Vec3 away = gameObject->WorldPosition() - position;
    const float distance = glm::length(away);
    if (radius <= 0.0f || distance >= radius) return;
    const Vec3 direction = distance > 0.0f ? away / distance : Vec3(0.0f, 1.0f, 0.0f);
    // The push falls off linearly to nothing at the radius; applied over one 0.02 s step as an impulse.
    pendingForce += direction * (power * (1.0f - distance / radius) / 0.02f);
}

}  // namespace Engine
