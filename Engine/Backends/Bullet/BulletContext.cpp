#include "Engine/Backends/Bullet/BulletContext.h"

#include <algorithm>
#include <new>

#include "Engine/Backends/Bullet/BulletTriggerAlgorithm.h"

namespace Engine {

namespace {

int MaskOf(int group) {
    return group == BULLET_GROUP_STATIC ? BULLET_GROUP_BODY : BULLET_GROUP_BODY | BULLET_GROUP_STATIC;
}

}  // namespace

bool BulletPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
    if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    return objectA->getUserIndex2() != objectB->getUserIndex2();
}

BulletOrderedDispatcher::BulletOrderedDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    order.reserve(kReservedPairs);
}

void BulletOrderedDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                        btDispatcher*) {
    btBroadphasePairArray& array = pairs->getOverlappingPairArray();
    order.clear();
    for (int i = 0; i < array.size(); ++i) {
        const uint32_t first = static_cast<uint32_t>(array[i].m_pProxy0->getUid());
        const uint32_t second = static_cast<uint32_t>(array[i].m_pProxy1->getUid());
        order.emplace_back((static_cast<uint64_t>(std::min(first, second)) << 32) | std::max(first, second), i);
    }
    std::sort(order.begin(), order.end());
    // The near callback only works on the pair it is given; the array does not change meanwhile.
    for (const auto& entry : order) getNearCallback()(array[entry.second], *this, info);
}

btCollisionAlgorithm* BulletOrderedDispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                             const btCollisionObjectWrapper* b,
                                                             btPersistentManifold* sharedManifold,
                                                             ebtDispatcherQueryType type) {
    if (type != BT_CONTACT_POINT_ALGORITHMS || !BulletTriggerAlgorithm::Serves(*a, *b))
        return btCollisionDispatcher::findAlgorithm(a, b, sharedManifold, type);
    btCollisionAlgorithmConstructionInfo info(this, -1);
    info.m_manifold = sharedManifold;
    // From the dispatcher's pool of algorithms, which the library's larger ones size.
    return new (allocateCollisionAlgorithm(sizeof(BulletTriggerAlgorithm))) BulletTriggerAlgorithm(info);
}

void BulletDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
    m_predictiveManifolds.resize(0);
    if (m_nonStaticRigidBodies.size() > 0)
        createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
}

BulletContext::BulletContext()
    : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Same inputs give the same results bit for bit: pairs are visited in id order (by the
    // dispatcher) and the solver sorts its contacts the same way (by this flag).
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Most volumes stand still; the world refreshes the boxes of the ones that move.
    world.setForceUpdateAllAabbs(false);
    // A moved box is paired once a step, all together, rather than searched against both trees
    // the moment it moves: a track of sliding plates moves a few dozen boxes every step.
    broadphase.m_deferedcollide = true;
}

BulletContext::~BulletContext() {
    // The bodies and volumes own their collision objects; the world only lets go of them here.
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
        world.removeCollisionObject(world.getCollisionObjectArray()[i]);
}

void BulletContext::Add(btRigidBody& body) { world.addRigidBody(&body, 0, 0); }

void BulletContext::Withdraw(btRigidBody& body) { world.removeRigidBody(&body); }

void BulletDynamicsWorld::AddKinematic(btRigidBody& body, int group, int mask, const btVector3& min,
                                       const btVector3& max) {
    m_nonStaticRigidBodies.push_back(&body);
    body.setWorldArrayIndex(m_collisionObjects.size());
    m_collisionObjects.push_back(&body);
    const int type = body.getCollisionShape()->getShapeType();
    body.setBroadphaseHandle(m_broadphasePairCache->createProxy(min, max, type, &body, group, mask, m_dispatcher1));
}

void BulletContext::Restore(btRigidBody& body, int uid, int group) {
    // The box the world keeps for a kinematic object: its shape's, widened by the contact margin.
    btVector3 min, max;
    body.getCollisionShape()->getAabb(body.getWorldTransform(), min, max);
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    // The broadphase numbers proxies from a counter; the new proxy takes the old number, and the
    // counter goes back to where it was (the number is free: its proxy was destroyed).
    const int counter = broadphase.m_gid;
    broadphase.m_gid = uid - 1;
    world.AddKinematic(body, group, MaskOf(group), min - margin, max + margin);
    broadphase.m_gid = counter;
    // Pairs are looked for on the next step, as for a box just moved; that step also drops the
    // pairs whose boxes no longer meet.
    broadphase.m_needcleanup = true;
}

void BulletContext::Enable(btCollisionObject& object, int group) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    proxy->m_collisionFilterGroup = group;
    proxy->m_collisionFilterMask = MaskOf(group);
    world.updateSingleAabb(&object);
    // A still object's box does not change, so the broadphase would not look for its pairs.
    broadphase.setAabbForceUpdate(proxy, proxy->m_aabbMin, proxy->m_aabbMax, &dispatcher);
}

void BulletContext::Disable(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    proxy->m_collisionFilterGroup = 0;
    proxy->m_collisionFilterMask = 0;
    broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, &dispatcher);
}

void BulletContext::ForgetContacts(btCollisionObject& object) {
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void BulletContext::RefreshAabb(btCollisionObject& object) { world.updateSingleAabb(&object); }

}  // namespace Engine
