#pragma once

#include <btBulletCollisionCommon.h>

namespace Engine {

/// The narrow phase of a sphere and a box when either side has no contact response (a trigger).
/// Such a pair only needs its distance, which has a closed form here; the library's general
/// convex algorithm would walk support points and, once the sphere's centre is inside the box,
/// run its penetration solver every step. The point goes into the pair's manifold the same way
/// (same shapes with their margins, same breaking threshold, same refresh), so its touches begin
/// and end on the same steps.
class BulletTriggerAlgorithm : public btCollisionAlgorithm {
public:
    /// Whether this algorithm serves the pair: a sphere and a box, one of them a trigger.
    static bool Serves(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b);

    explicit BulletTriggerAlgorithm(const btCollisionAlgorithmConstructionInfo& info);
    ~BulletTriggerAlgorithm() override;
    BulletTriggerAlgorithm(const BulletTriggerAlgorithm&) = delete;
    BulletTriggerAlgorithm& operator=(const BulletTriggerAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    /// Triggers take no part in the swept tests.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    btPersistentManifold* manifold;
    bool ownManifold = false;
};

}  // namespace Engine
