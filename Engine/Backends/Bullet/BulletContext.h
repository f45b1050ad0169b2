#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace Engine {

/// Collision groups: body-less volumes never meet each other, only the objects of bodies.
enum BulletGroup : int {
    BULLET_GROUP_BODY = 1,
    BULLET_GROUP_STATIC = 2,
};

/// What a collision object carries for the filter and the contact lookup.
/// userIndex: the volume id of a single-volume object, -1 for a body's rigid body;
/// userIndex2: the scene object's id (parts of one object never collide with each other);
/// userIndex3: the body index of a body's rigid body.
class BulletPairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// Runs the narrow phase over the broadphase pairs ordered by their proxies' ids, so the order
/// does not depend on the history of the pair cache. The library's own option for this sorts
/// into a fresh array every step; this keeps its buffer.
class BulletOrderedDispatcher : public btCollisionDispatcher {
public:
    explicit BulletOrderedDispatcher(btCollisionConfiguration* configuration);
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    /// A sphere and a box of which one is a trigger get the closed-form trigger test; every
    /// other pair gets the library's algorithm for its shapes.
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* sharedManifold, ebtDispatcherQueryType type) override;

private:
    /// Room for more pairs than a track ever has at once, so a new peak in play does not grow it.
    static constexpr std::size_t kReservedPairs = 1024;
    std::vector<std::pair<uint64_t, int>> order;
};

/// The dynamics world, keeping the list of contacts that fast bodies predict between steps (the
/// library's own version frees and reallocates it every step one is predicted).
class BulletDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Adds a kinematic body as the library's own add does, but with its broadphase box given:
    /// the library's add makes the proxy with the bare shape's box, to be moved again at once.
    void AddKinematic(btRigidBody& body, int group, int mask, const btVector3& min, const btVector3& max);

protected:
    void createPredictiveContacts(btScalar timeStep) override;
};

/// The simulation objects of one physics world, and the few ways the world changes them.
class BulletContext {
public:
    BulletContext();
    BulletContext(const BulletContext&) = delete;
    BulletContext& operator=(const BulletContext&) = delete;
    ~BulletContext();

    /// Adds the object to the simulation, filtered out until Enable.
    void Add(btRigidBody& body);
    /// Takes an object out of the simulation (its pairs and contacts go with it), so the
    /// library's per-step walks and its broadphase trees hold only what takes part.
    void Withdraw(btRigidBody& body);
    /// Puts a withdrawn kinematic object back, colliding as `group`, under the broadphase id it
    /// had (`uid`): pairs are visited and contacts solved in id order, so it keeps its place.
    void Restore(btRigidBody& body, int uid, int group);
    /// Lets the object collide again as `group`; pairs it with what it overlaps now.
    void Enable(btCollisionObject& object, int group);
    /// Takes the object out of collision detection and drops its pairs (their contacts end).
    void Disable(btCollisionObject& object);
    /// Drops cached contact state after a shape change, so no stale contact outlives it.
    void ForgetContacts(btCollisionObject& object);
    /// Moves the object's broadphase box to its current transform and shape.
    void RefreshAabb(btCollisionObject& object);

    btDefaultCollisionConfiguration configuration;
    BulletOrderedDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    BulletDynamicsWorld world;

private:
    BulletPairFilter filter;
};

}  // namespace Engine
