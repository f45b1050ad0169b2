#pragma once

#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "Engine/Backends/Bullet/BulletMath.h"
#include "Engine/Core/MathTypes.h"

namespace Engine {

class BulletBody;
class BulletContext;
struct BulletReach;
class GameObject;
class Volume;

/// The simulation side of one Volume part: its own shape, which is either part of its body's
/// shape (a solid volume on an object with a PhysicsBody) or carried by a collision object of
/// its own that follows the object's world transform (triggers, and volumes without a body).
class BulletVolume {
public:
    BulletVolume(Volume& part, int32_t id);
    BulletVolume(const BulletVolume&) = delete;
    BulletVolume& operator=(const BulletVolume&) = delete;
    ~BulletVolume();

    Volume& part;
    GameObject& object;
    /// The stable id contact pairs are keyed by (its index in the world's volume list).
    const int32_t id;

    /// The object has (or was given) a PhysicsBody: the volume belongs to it from now on.
    void JoinBody(BulletBody& body);
    /// Takes the part's flags, size and the object's transform. Runs every step before the
    /// bodies, which it marks for a rebuild when their shape changes. A body-less volume (it
    /// pairs only with bodies) whose broadphase box, old and new, stays out of `reach`, where
    /// the bodies can be this step, leaves the box behind until `reach` meets it.
    void Sync(BulletContext& context, float delta, const BulletReach& reach);

    /// True while its broadphase box lags behind where the volume is.
    bool BoxBehind() const { return boxBehind; }
    /// Its box where the broadphase has it or where the volume is meets `reach`.
    bool BoxMeets(const BulletReach& reach) const;
    /// Moves its broadphase box to where the volume is.
    void CatchUpBox(BulletContext& context);
    /// How far the volume reaches from its object's origin, as of its last sync.
    btScalar Radius() const { return offset.length() + extents.length(); }

    /// True while the volume is part of its body's shape.
    bool InBody() const { return inBody; }
    /// True while the volume takes part in the simulation (in its body's shape or on its own).
    bool Engaged() const { return inBody || standaloneOn; }
    btCollisionShape& Shape() { return *shape; }
    /// Where the shape sits in the object's frame (the centre, scaled).
    const btVector3& Offset() const { return offset; }
    /// The smallest half extent of the shape, for sweep tests.
    btScalar SmallestExtent() const;

private:
    Vec3 SizeOf() const;
    bool Resize(const btVector3& scale);
    void SyncStandalone(BulletContext& context, bool wanted, bool moved, bool resized, float delta,
                        const BulletReach& reach);
    void CreateStandalone(BulletContext& context);
    /// Notes the broadphase box just set for the standalone object.
    void KnowBox();
    /// The velocities a move from `from` to `to` in `delta` seconds gives what touches the volume.
    void MotionVelocity(const btTransform& from, const btTransform& to, float delta, btVector3& linear,
                        btVector3& angular);

    std::unique_ptr<btConvexInternalShape> shape;
    bool isBox;
    BulletBody* owner = nullptr;
    bool inBody = false;

    // What the shape and placement were computed from, to skip still volumes cheaply.
    uint32_t seenVersion = 0;
    Vec3 seenCenter{0.0f};
    // The turn and scale part of the world matrix last decomposed, and what it gave: an object
    // that only slides (a moving plate) reuses them and takes just its new position.
    glm::mat3 seenAxes{0.0f};
    btMatrix3x3 seenBasis = btMatrix3x3::getIdentity();
    btVector3 seenScale{0, 0, 0};
    bool axesKnown = false;
    Vec3 seenSize{0.0f};
    btVector3 extents{0, 0, 0};
    btVector3 offset{0, 0, 0};
    btTransform placement = btTransform::getIdentity();
    // The broadphase box as this volume last set it, and its origin then. While the volume has
    // only slid since (`boxKnown`), that box stretched by the slide holds both the old box and
    // the new one, so a far volume is told apart without reading the broadphase or the shape.
    // (Body-less volumes sleep: only this class moves their boxes, the world's step does not.)
    btVector3 knownBoxMin{0, 0, 0};
    btVector3 knownBoxMax{0, 0, 0};
    btVector3 knownBoxOrigin{0, 0, 0};
    bool boxKnown = false;

    std::unique_ptr<btRigidBody> standalone;
    /// Its broadphase id, kept while it is out of the simulation.
    int standaloneUid = 0;
    bool standaloneOn = false;
    int standaloneGroup = 0;
    bool standaloneTrigger = false;
    bool moving = false;
    bool boxBehind = false;
    // The last turn between steps that MotionVelocity worked out.
    btMatrix3x3 turnFrom = btMatrix3x3::getIdentity();
    btMatrix3x3 turnTo = btMatrix3x3::getIdentity();
    float turnDelta = 0.0f;
    btVector3 turnVelocity{0, 0, 0};
    bool turnKnown = false;
};

}  // namespace Engine
