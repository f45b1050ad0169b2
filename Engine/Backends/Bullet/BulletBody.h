#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace Engine {

class BulletContext;
struct BulletReach;
class BulletVolume;
class PhysicsBody;

/// The rigid body of one PhysicsBody part. Its shape is made of the solid volumes of the body's
/// object: the volume's own shape when there is one centred volume, else a compound whose
/// child i is the volume `VolumeOfChild(i)`.
class BulletBody {
public:
    BulletBody(PhysicsBody& part, int32_t index, BulletContext& context);
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;
    ~BulletBody();

    PhysicsBody& part;

    /// A volume of the body's object; called once per volume, when it first meets the body.
    void AddMember(BulletVolume& volume);
    /// The compound shape is rebuilt at the next Sync.
    void MarkDirty() { dirty = true; }

    /// Pushes the part into the simulation: mode (inactive, kinematic, dynamic), shape, mass,
    /// material, a transform moved by code, velocities, pending force and torque (then cleared).
    void Sync(BulletContext& context, const btVector3& gravity);
    /// Grows `reach` by where the body and its volumes can be during the coming step, with room
    /// to spare. Call before the step's syncs.
    void AddReach(BulletReach& reach, float delta) const;
    /// After the step: a dynamic body's pose goes to its object, its velocities to the part.
    void WriteBack();

    /// The id of the volume a contact point's child index names, or -1 for none (a point a
    /// sweep predicted names no child of a compound).
    int32_t VolumeOfChild(int index) const;

private:
    enum class Mode { INACTIVE, KINEMATIC, DYNAMIC };

    void Rebuild(BulletContext& context);
    void SwitchTo(Mode next, BulletContext& context);
    void ApplyMass();
    void MakeMassless();
    void ApplyDynamicState(const btVector3& gravity);

    btCompoundShape compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<BulletVolume*> members;
    std::vector<int32_t> childVolumes;
    Mode mode = Mode::INACTIVE;
    bool dirty = true;
    bool direct = false;
    bool massDirty = true;
    uint32_t pushedVersion = 0;
    float appliedMass = 0.0f;
    float appliedDrag = -1.0f;
    float appliedAngularDrag = -1.0f;
    btScalar smallestExtent = 0;
};

}  // namespace Engine
