#include "Engine/Backends/Bullet/BulletBody.h"

#include <algorithm>
#include <cmath>

#include "Engine/Backends/Bullet/BulletContext.h"
#include "Engine/Backends/Bullet/BulletMath.h"
#include "Engine/Backends/Bullet/BulletReach.h"
#include "Engine/Backends/Bullet/BulletVolume.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformMath.h"

namespace Engine {

namespace {

// Room around a body, in world units, beyond its volumes' size and the distance it can travel in
// a step: the broadphase pads boxes by a few hundredths, a volume of the body may grow in the
// step, and boxes near a body are then kept up to date for several steps before it gets there.
constexpr btScalar kReachRoom = 10;

// Drag is a decay rate per second (v' = -drag v); the library keeps (1 - damping)^t of the velocity.
btScalar DampingOf(float drag) { return btScalar(1) - std::exp(-std::max(0.0f, drag)); }

}  // namespace

BulletBody::BulletBody(PhysicsBody& body, int32_t index, BulletContext& context)
    : part(body), compound(false, 1) {
    // Made dynamic so the library files it among the bodies it integrates; Sync then sets its mode.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &compound, btVector3(1, 1, 1));
    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserIndex(-1);
    rigid->setUserIndex2(static_cast<int>(part.gameObject->Id()));
    rigid->setUserIndex3(index);
    // Gravity is set per body (useGravity); bodies never fall asleep, so a resting ball wakes
    // for nothing and code-set velocities always take.
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid->setActivationState(DISABLE_DEACTIVATION);
    context.Add(*rigid);
    MakeMassless();
}

BulletBody::~BulletBody() = default;

void BulletBody::AddMember(BulletVolume& volume) {
    members.push_back(&volume);
    dirty = true;
}

int32_t BulletBody::VolumeOfChild(int index) const {
    if (direct) return childVolumes[0];
    return index >= 0 && index < static_cast<int>(childVolumes.size()) ? childVolumes[index] : -1;
}

void BulletBody::Rebuild(BulletContext& context) {
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    childVolumes.clear();
    smallestExtent = BT_LARGE_FLOAT;
    BulletVolume* only = nullptr;
    for (BulletVolume* volume : members) {
        if (!volume->InBody()) continue;
        compound.addChildShape(btTransform(btMatrix3x3::getIdentity(), volume->Offset()), &volume->Shape());
        childVolumes.push_back(volume->id);
        smallestExtent = std::min(smallestExtent, volume->SmallestExtent());
        only = volume;
    }
    if (childVolumes.empty()) smallestExtent = 0;
    compound.recalculateLocalAabb();
    // The usual body (a ball) has one centred volume: it collides as that shape itself. A compound
    // costs more per contact, and each new pair of one allocates its child bookkeeping.
    direct = childVolumes.size() == 1 && only->Offset().isZero();
    btCollisionShape* shape = direct ? &only->Shape() : &compound;
    if (rigid->getCollisionShape() != shape) rigid->setCollisionShape(shape);
    context.ForgetContacts(*rigid);
    context.RefreshAabb(*rigid);
    massDirty = true;
    dirty = false;
}

void BulletBody::ApplyMass() {
    KIV_ASSERT(part.mass > 0.0f, "PhysicsBody on '%s': mass %g; give a dynamic body a positive mass",
               part.gameObject->name.c_str(), static_cast<double>(part.mass));
    btVector3 inertia(0, 0, 0);
    if (compound.getNumChildShapes() == 1) {
        // One volume: its exact inertia, moved off the centre if it is (the compound would
        // approximate a sphere by its bounding box, and a ball would roll too slowly).
        compound.getChildShape(0)->calculateLocalInertia(part.mass, inertia);
        const btVector3& d = compound.getChildTransform(0).getOrigin();
        inertia += part.mass * (btVector3(d.length2(), d.length2(), d.length2()) - d * d);
    } else if (compound.getNumChildShapes() > 1) {
        compound.calculateLocalInertia(part.mass, inertia);
    }
    rigid->setMassProps(part.mass, inertia);
    rigid->updateInertiaTensor();
    appliedMass = part.mass;
    massDirty = false;
}

void BulletBody::MakeMassless() {
    // Kinematic (and inactive) bodies have no mass and no inertia: the solver must neither push
    // nor turn them (a leftover inertia would let contacts spin the body's solver state).
    rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid->setMassProps(0, btVector3(0, 0, 0));
    rigid->updateInertiaTensor();
    massDirty = true;
}

void BulletBody::SwitchTo(Mode next, BulletContext& context) {
    if (next == Mode::DYNAMIC) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        ApplyMass();
    } else if (mode == Mode::DYNAMIC) {
        MakeMassless();
    }
    if (next == Mode::INACTIVE) context.Disable(*rigid);
    mode = next;
}

void BulletBody::ApplyDynamicState(const btVector3& gravity) {
    if (massDirty || part.mass != appliedMass) ApplyMass();
    rigid->setGravity(part.useGravity ? gravity : btVector3(0, 0, 0));
    if (part.drag != appliedDrag || part.angularDrag != appliedAngularDrag) {
        rigid->setDamping(DampingOf(part.drag), DampingOf(part.angularDrag));
        appliedDrag = part.drag;
        appliedAngularDrag = part.angularDrag;
    }
    rigid->setAngularFactor(part.freezeRotation ? 0 : 1);
    if (part.continuous && smallestExtent > 0) {
        // Sweep when a step moves the body by more than half its size.
        rigid->setCcdMotionThreshold(smallestExtent * btScalar(0.5));
        rigid->setCcdSweptSphereRadius(smallestExtent * btScalar(0.9));
    } else {
        rigid->setCcdMotionThreshold(0);
    }
    rigid->setLinearVelocity(BulletMath::ToBullet(part.velocity));
    rigid->setAngularVelocity(BulletMath::ToBullet(part.angularVelocity));
    if (part.pendingForce != Vec3(0.0f)) rigid->applyCentralForce(BulletMath::ToBullet(part.pendingForce));
    if (part.pendingTorque != Vec3(0.0f)) rigid->applyTorque(BulletMath::ToBullet(part.pendingTorque));
}

void BulletBody::Sync(BulletContext& context, const btVector3& gravity) {
    GameObject& object = *part.gameObject;
    if (dirty) Rebuild(context);
    const Mode desired = !object.ActiveInHierarchy() ? Mode::INACTIVE
                         : part.isKinematic           ? Mode::KINEMATIC
                                                      : Mode::DYNAMIC;
    const Mode previous = mode;
    if (desired != mode) SwitchTo(desired, context);

    if (mode != Mode::INACTIVE) {
        const uint32_t version = object.WorldVersion();
        if (previous == Mode::INACTIVE || version != pushedVersion) {
            const btTransform pose = BulletMath::PoseOf(object.WorldMatrix()).transform;
            rigid->setWorldTransform(pose);
            // A kinematic body moved by its transform gets the velocity of that motion from the
            // library (it keeps the previous pose to compare with); any other placement is a jump.
            if (mode == Mode::DYNAMIC || previous == Mode::INACTIVE) rigid->setInterpolationWorldTransform(pose);
            pushedVersion = version;
        }
        if (previous == Mode::INACTIVE) context.Enable(*rigid, BULLET_GROUP_BODY);
        rigid->setFriction(part.material.friction);
        rigid->setRestitution(part.material.bounciness);
        if (mode == Mode::DYNAMIC) ApplyDynamicState(gravity);
    }
    part.pendingForce = Vec3(0.0f);
    part.pendingTorque = Vec3(0.0f);
}

void BulletBody::AddReach(BulletReach& reach, float delta) const {
    const GameObject& object = *part.gameObject;
    if (!object.ActiveInHierarchy()) return;
    if (dirty) {
        // Its shape is about to change: anything may be in reach.
        reach.AddBox(btVector3(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT),
                     btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT));
        return;
    }
    btScalar radius = 0;
    for (const BulletVolume* volume : members) radius = std::max(radius, volume->Radius());
    // Three times this step's motion: contacts can send the body back faster than it came.
    const btScalar speed = std::max(BulletMath::ToBullet(part.velocity).length(), rigid->getLinearVelocity().length());
    const btScalar room = kReachRoom + radius + btScalar(3) * speed * btScalar(delta);
    const btVector3 centre = BulletMath::ToBullet(object.WorldPosition());
    reach.AddBox(centre - btVector3(room, room, room), centre + btVector3(room, room, room));
}

void BulletBody::WriteBack() {
    if (mode != Mode::DYNAMIC) return;
    GameObject& object = *part.gameObject;
    const btTransform& pose = rigid->getWorldTransform();
    object.SetWorldPosition(BulletMath::FromBullet(pose.getOrigin()));
    object.SetWorldRotation(TransformMath::EulerFromMatrix(BulletMath::RotationOf(pose)));
    // The object now shows the body's pose: that is not a move by code.
    pushedVersion = object.WorldVersion();
    part.velocity = BulletMath::FromBullet(rigid->getLinearVelocity());
    part.angularVelocity = BulletMath::FromBullet(rigid->getAngularVelocity());
}

}  // namespace Engine
