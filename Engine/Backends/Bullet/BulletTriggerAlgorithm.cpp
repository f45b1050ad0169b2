#include "Engine/Backends/Bullet/BulletTriggerAlgorithm.h"

namespace Engine {

namespace {

bool IsTrigger(const btCollisionObjectWrapper& side) {
    return !side.getCollisionObject()->hasContactResponse();
}

int ShapeOf(const btCollisionObjectWrapper& side) { return side.getCollisionShape()->getShapeType(); }

}  // namespace

bool BulletTriggerAlgorithm::Serves(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    const bool sphereAndBox = (ShapeOf(a) == SPHERE_SHAPE_PROXYTYPE && ShapeOf(b) == BOX_SHAPE_PROXYTYPE) ||
                              (ShapeOf(a) == BOX_SHAPE_PROXYTYPE && ShapeOf(b) == SPHERE_SHAPE_PROXYTYPE);
    return sphereAndBox && (IsTrigger(a) || IsTrigger(b));
}

BulletTriggerAlgorithm::BulletTriggerAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
    : btCollisionAlgorithm(info), manifold(info.m_manifold) {}

BulletTriggerAlgorithm::~BulletTriggerAlgorithm() {
    if (ownManifold && manifold != nullptr) m_dispatcher->releaseManifold(manifold);
}

void BulletTriggerAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                              const btDispatcherInfo&, btManifoldResult* result) {
    // Made on the first test, as the library's own algorithms do: the order of manifolds stays.
    if (manifold == nullptr) {
        manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
        ownManifold = true;
    }
    result->setPersistentManifold(manifold);

    const bool sphereFirst = ShapeOf(*a) == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper& sphereSide = sphereFirst ? *a : *b;
    const btCollisionObjectWrapper& boxSide = sphereFirst ? *b : *a;
    const auto& sphere = static_cast<const btSphereShape&>(*sphereSide.getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*boxSide.getCollisionShape());

    // The box is its core grown by its margin (rounded edges), the sphere its centre grown by its
    // radius: the distance is the centre's distance to the core, less both.
    const btTransform& boxPose = boxSide.getWorldTransform();
    const btVector3 centre = boxPose.invXform(sphereSide.getWorldTransform().getOrigin());
    const btVector3 core = box.getHalfExtentsWithoutMargin().absolute();
    const btScalar grown = sphere.getRadius() + box.getMargin();
    btVector3 nearest = centre;
    nearest.setMax(-core);
    nearest.setMin(core);
    const btVector3 offset = centre - nearest;
    const btScalar length2 = offset.length2();
    btVector3 normal(0, 0, 0);
    btScalar distance;
    if (length2 > 0) {
        const btScalar length = btSqrt(length2);
        normal = offset / length;
        distance = length - grown;
    } else {
        // The centre is inside the core: the way out is through the nearest face.
        int axis = 0;
        for (int i = 1; i < 3; ++i)
            if (core[i] - btFabs(centre[i]) < core[axis] - btFabs(centre[axis])) axis = i;
        normal[axis] = centre[axis] < 0 ? btScalar(-1) : btScalar(1);
        nearest[axis] = normal[axis] * core[axis];
        distance = -(core[axis] - btFabs(centre[axis])) - grown;
    }
    const btVector3 worldNormal = boxPose.getBasis() * normal;
    const btVector3 onBox = boxPose * (nearest + normal * box.getMargin());
    // The manifold keeps the point only within its breaking threshold.
    if (sphereFirst)
        result->addContactPoint(worldNormal, onBox, distance);
    else
        result->addContactPoint(-worldNormal, onBox + worldNormal * distance, distance);
    if (ownManifold) result->refreshContactPoints();
}

void BulletTriggerAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold != nullptr && ownManifold) manifolds.push_back(manifold);
}

}  // namespace Engine
