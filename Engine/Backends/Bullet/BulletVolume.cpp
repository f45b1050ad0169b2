#include "Engine/Backends/Bullet/BulletVolume.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Backends/Bullet/BulletBody.h"
#include "Engine/Backends/Bullet/BulletContext.h"
#include "Engine/Backends/Bullet/BulletMath.h"
#include "Engine/Backends/Bullet/BulletReach.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

namespace {

// Gives a box new half extents exactly as a freshly made box of that size would have them
// (the library shrinks the collision margin of small boxes).
void ResizeBox(btBoxShape& box, const btVector3& halfExtents) {
    box.setMargin(CONVEX_DISTANCE_MARGIN);
    const btScalar margin = box.getMargin();
    box.setImplicitShapeDimensions(halfExtents - btVector3(margin, margin, margin));
    box.setSafeMargin(halfExtents);
}

}  // namespace

BulletVolume::BulletVolume(Volume& volume, int32_t volumeId)
    : part(volume), object(*volume.gameObject), id(volumeId), isBox(dynamic_cast<BoxVolume*>(&volume) != nullptr) {
    if (isBox)
        shape = std::make_unique<btBoxShape>(btVector3(0, 0, 0));
    else
        shape = std::make_unique<btSphereShape>(btScalar(0));
}

BulletVolume::~BulletVolume() = default;

Vec3 BulletVolume::SizeOf() const {
    if (isBox) return static_cast<const BoxVolume&>(part).size;
    return Vec3(static_cast<const SphereVolume&>(part).radius, 0.0f, 0.0f);
}

btScalar BulletVolume::SmallestExtent() const { return std::min({extents.x(), extents.y(), extents.z()}); }

bool BulletVolume::Resize(const btVector3& scale) {
    const Vec3 size = SizeOf();
    btVector3 newExtents;
    if (isBox) {
        newExtents = (BulletMath::ToBullet(glm::abs(size)) * scale.absolute()) * btScalar(0.5);
    } else {
        // A sphere stays round: the largest axis of the scale sizes it.
        const btVector3 absolute = scale.absolute();
        const btScalar radius = std::fabs(size.x) * absolute[absolute.maxAxis()];
        newExtents = btVector3(radius, radius, radius);
    }
    const btVector3 newOffset = BulletMath::ToBullet(part.center) * scale;
    const bool changed = newExtents != extents || newOffset != offset;
    if (newExtents != extents) {
        if (isBox)
            ResizeBox(static_cast<btBoxShape&>(*shape), newExtents);
        else
            static_cast<btSphereShape&>(*shape).setUnscaledRadius(newExtents.x());
    }
    extents = newExtents;
    offset = newOffset;
    return changed;
}

void BulletVolume::JoinBody(BulletBody& body) {
    owner = &body;
    body.AddMember(*this);
}

void BulletVolume::Sync(BulletContext& context, float delta, const BulletReach& reach) {
    const bool wanted = part.enabled && object.ActiveInHierarchy();
    // A disabled volume out of the simulation has nothing to follow: what it skips is compared
    // again when it is wanted (its object may have moved meanwhile), so it comes back where its
    // object is then. Disabled volumes on moving plates are about half of the moving ones.
    if (!wanted && !Engaged()) return;
    const bool solidOfBody = owner != nullptr && !part.isTrigger;

    const uint32_t version = object.WorldVersion();
    const Vec3 size = SizeOf();
    const bool moved = version != seenVersion || part.center != seenCenter || size != seenSize;
    bool resized = false;
    if (moved) {
        const Mat4 world = object.WorldMatrix();
        const glm::mat3 axes(world);
        const bool sameAxes = axesKnown && std::memcmp(&axes, &seenAxes, sizeof axes) == 0;
        const bool slid = sameAxes && std::memcmp(&part.center, &seenCenter, sizeof seenCenter) == 0 &&
                          std::memcmp(&size, &seenSize, sizeof seenSize) == 0;
        seenVersion = version;
        if (slid) {
            // Only slid (a moving plate and what rides on it): the shape and the placement's turn
            // stay as they were made, so the new position is all there is to take.
            placement.setOrigin(btTransform(seenBasis, BulletMath::ToBullet(Vec3(world[3])))(offset));
        } else {
            boxKnown = false;
            seenCenter = part.center;
            seenSize = size;
            BulletMath::Pose pose;
            if (sameAxes) {
                pose.scale = seenScale;
                pose.transform = btTransform(seenBasis, BulletMath::ToBullet(Vec3(world[3])));
            } else {
                pose = BulletMath::PoseOf(world);
                seenAxes = axes;
                seenBasis = pose.transform.getBasis();
                seenScale = pose.scale;
                axesKnown = true;
            }
            resized = Resize(pose.scale);
            placement = pose.transform * btTransform(btMatrix3x3::getIdentity(), offset);
        }
    }

    const bool contributes = wanted && solidOfBody;
    if (contributes != inBody || (contributes && resized)) {
        inBody = contributes;
        owner->MarkDirty();
    }
    SyncStandalone(context, wanted && !solidOfBody, moved, resized, delta, reach);
}

bool BulletVolume::BoxMeets(const BulletReach& reach) const {
    if (boxKnown) {
        // Room for rounding: the library computes the new box afresh, a translation of the old.
        constexpr btScalar kRoom = 0.5f;
        const btVector3 slide = (placement.getOrigin() - knownBoxOrigin).absolute() + btVector3(kRoom, kRoom, kRoom);
        if (!reach.Meets(knownBoxMin - slide, knownBoxMax + slide)) return false;
    }
    const btBroadphaseProxy& proxy = *standalone->getBroadphaseHandle();
    if (reach.Meets(proxy.m_aabbMin, proxy.m_aabbMax)) return true;
    btVector3 min, max;
    shape->getAabb(placement, min, max);
    return reach.Meets(min, max);
}

void BulletVolume::CatchUpBox(BulletContext& context) {
    context.RefreshAabb(*standalone);
    KnowBox();
    boxBehind = false;
}

void BulletVolume::KnowBox() {
    const btBroadphaseProxy& proxy = *standalone->getBroadphaseHandle();
    knownBoxMin = proxy.m_aabbMin;
    knownBoxMax = proxy.m_aabbMax;
    knownBoxOrigin = standalone->getWorldTransform().getOrigin();
    boxKnown = true;
}

void BulletVolume::MotionVelocity(const btTransform& from, const btTransform& to, float delta, btVector3& linear,
                                  btVector3& angular) {
    // The turn is the costly part (a matrix inverse, a quaternion, an arc cosine), and a sliding
    // volume asks for the same one every step: it is kept for the last pair of orientations.
    const bool sameTurn = turnKnown && turnDelta == delta &&
                          std::memcmp(&from.getBasis(), &turnFrom, sizeof turnFrom) == 0 &&
                          std::memcmp(&to.getBasis(), &turnTo, sizeof turnTo) == 0;
    if (sameTurn) {
        linear = (to.getOrigin() - from.getOrigin()) / btScalar(delta);
        angular = turnVelocity;
        return;
    }
    btTransformUtil::calculateVelocity(from, to, delta, linear, angular);
    turnFrom = from.getBasis();
    turnTo = to.getBasis();
    turnDelta = delta;
    turnVelocity = angular;
    turnKnown = true;
}

void BulletVolume::CreateStandalone(BulletContext& context) {
    // Mass 0 and kinematic: the library never moves it, and a body resting on it takes the
    // velocity it is given when its object moves.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
    info.m_startWorldTransform = placement;
    info.m_friction = 1;
    info.m_restitution = 1;
    standalone = std::make_unique<btRigidBody>(info);
    standalone->setCollisionFlags(standalone->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    standalone->setUserIndex(id);
    standalone->setUserIndex2(static_cast<int>(object.Id()));
    context.Add(*standalone);
    standaloneUid = standalone->getBroadphaseHandle()->getUid();
}

void BulletVolume::SyncStandalone(BulletContext& context, bool wanted, bool moved, bool resized, float delta,
                                  const BulletReach& reach) {
    const int group = owner != nullptr ? BULLET_GROUP_BODY : BULLET_GROUP_STATIC;
    // The common case, a still volume that stays as it was, touches nothing of the library's.
    if (standaloneOn && wanted && group == standaloneGroup && !moved && !moving && part.isTrigger == standaloneTrigger) {
        if (boxBehind && BoxMeets(reach)) CatchUpBox(context);
        return;
    }
    if (standaloneOn && (!wanted || group != standaloneGroup)) {
        // Out of the simulation while unwanted: most volumes sit on idle pooled objects.
        context.Withdraw(*standalone);
        standaloneOn = false;
        boxBehind = false;
        boxKnown = false;
    }
    if (!wanted) return;
    const bool fresh = !standalone;
    if (fresh) CreateStandalone(context);

    if (part.isTrigger != standaloneTrigger) {
        const int flags = standalone->getCollisionFlags();
        const int noResponse = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        standalone->setCollisionFlags(part.isTrigger ? flags | noResponse : flags & ~noResponse);
        standaloneTrigger = part.isTrigger;
        // A pair's algorithm is picked for its kind (trigger or solid) when the pair is made.
        if (standaloneOn) context.ForgetContacts(*standalone);
    }

    if (!standaloneOn) {
        // Coming back (or first use): placed where the object is now, without a jump velocity.
        standalone->setWorldTransform(placement);
        standalone->setInterpolationWorldTransform(placement);
        standalone->setLinearVelocity(btVector3(0, 0, 0));
        standalone->setAngularVelocity(btVector3(0, 0, 0));
        moving = false;
        // Pairs where neither side is awake are skipped: a body's trigger stays awake (it meets
        // still volumes), a body-less volume sleeps (it only meets bodies, which are awake).
        standalone->forceActivationState(group == BULLET_GROUP_BODY ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        if (fresh)
            context.Enable(*standalone, group);
        else
            context.Restore(*standalone, standaloneUid, group);
        KnowBox();
        standaloneOn = true;
        standaloneGroup = group;
        return;
    }
    if (moved) {
        // The motion since the last step becomes the velocity that bodies touching it feel.
        btVector3 linear, angular;
        MotionVelocity(standalone->getWorldTransform(), placement, delta, linear, angular);
        standalone->setWorldTransform(placement);
        standalone->setInterpolationWorldTransform(placement);
        standalone->setLinearVelocity(linear);
        standalone->setAngularVelocity(angular);
        moving = true;
        if (resized) context.ForgetContacts(*standalone);
        // Moving the box in the broadphase is most of a sliding volume's cost, and most sliding
        // volumes are plates far from the ball: a body-less volume pairs only with bodies, so
        // while neither its old box nor its new one is within their reach, the box can wait.
        boxBehind = group == BULLET_GROUP_STATIC && !BoxMeets(reach);
        if (!boxBehind) {
            context.RefreshAabb(*standalone);
            KnowBox();
        }
    } else if (moving) {
        standalone->setLinearVelocity(btVector3(0, 0, 0));
        standalone->setAngularVelocity(btVector3(0, 0, 0));
        moving = false;
        if (boxBehind && BoxMeets(reach)) CatchUpBox(context);
    }
}

}  // namespace Engine
