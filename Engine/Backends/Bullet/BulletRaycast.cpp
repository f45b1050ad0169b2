/*
 * Casts a segment through the broadphase and reports the nearest solid hit, catching up lagging
 * boxes first and filtering out triggers before their shapes are tested.
 */
#include "Engine/Backends/Bullet/BulletContext.h"
#include "Engine/Backends/Bullet/BulletMath.h"
#include "Engine/Backends/Bullet/BulletPhysicsWorld.h"
#include "Engine/Backends/Bullet/BulletReach.h"

namespace Engine {

namespace {

// The closest hit on a solid volume that does not belong to the ignored object.
class SolidRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    SolidRay(const btVector3& from, const btVector3& to, int ignored)
        : ClosestRayResultCallback(from, to), ignored(ignored) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The ray keeps the library's default group, 1, the same bit as BULLET_GROUP_BODY, so it
        // meets only objects whose mask accepts bodies.
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if ((object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0) return false;
        return object->getUserIndex2() != ignored;
    }

private:
    int ignored;
};

}  // namespace

bool BulletPhysicsWorld::CastRay(const Vec3& from, const Vec3& to, uint32_t ignoredObject, Hit& hit) const {
    const btVector3 start = BulletMath::ToBullet(from);
    const btVector3 end = BulletMath::ToBullet(to);
    // The box spanning both ends, so (0,5,0) to (4,1,0) covers (0,1,0) to (4,5,0). Catching up
    // must precede rayTest, which would miss a volume whose box lags elsewhere.
    BulletReach segment;
    segment.AddBox(start, start);
    segment.AddBox(end, end);
    CatchUpBoxes(segment);
    SolidRay ray(start, end, static_cast<int>(ignoredObject));
    context->world.rayTest(start, end, ray);
    // On a miss `hit` keeps whatever the caller had in it.
    if (!ray.hasHit()) return false;
    hit.point = BulletMath::FromBullet(ray.m_hitPointWorld);
    hit.normal = BulletMath::FromBullet(ray.m_hitNormalWorld.normalized());
    return true;
}

}  // namespace Engine
