#pragma once

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// The simulation behind bodies and volumes. One Step: take bodies, volumes and moved
/// transforms from the scene, advance by `delta` seconds, write bodies back to their
/// transforms and deliver contact and overlap events to the behaviours of both objects.
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    virtual void Step(float delta) = 0;
    virtual void SetGravity(const Vec3& gravity) = 0;
};

}  // namespace Engine
