#pragma once

#include <cstdint>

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

    /// Where a ray meets a solid surface first.
    struct Hit {
        Vec3 point{0.0f};
        Vec3 normal{0.0f, 1.0f, 0.0f};
    };
    /// The first solid volume (triggers and switched-off volumes are passed through) on the
    /// segment from `from` to `to`, other than those of the object `ignoredObject` (its id);
    /// false when there is none. Sees the world as the last step left it.
    virtual bool CastRay(const Vec3& from, const Vec3& to, uint32_t ignoredObject, Hit& hit) const = 0;
};

}  // namespace Engine
