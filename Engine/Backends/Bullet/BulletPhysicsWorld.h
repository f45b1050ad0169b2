#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Backends/Bullet/ContactTracker.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

class BulletContext;
class BulletVolume;
struct BulletReach;
class Scene;

/// The physics world on Bullet. Each Step finds the PhysicsBody and Volume parts added to the
/// scene since the last one, pushes what code changed (flags, sizes, transforms, velocities,
/// forces), advances one step of exactly `delta`, writes dynamic bodies back to their objects
/// and delivers contact and overlap events. Nothing is allocated per step once warm.
class BulletPhysicsWorld final : public PhysicsWorld {
public:
    explicit BulletPhysicsWorld(Scene& scene);
    BulletPhysicsWorld(const BulletPhysicsWorld&) = delete;
    BulletPhysicsWorld& operator=(const BulletPhysicsWorld&) = delete;
    ~BulletPhysicsWorld() override;

    /// One fixed step; must not be called from a contact or overlap handler.
    void Step(float delta) override;
    /// Acceleration of every body that uses gravity (default (0, -9.81, 0)).
    void SetGravity(const Vec3& gravity) override;
    bool CastRay(const Vec3& from, const Vec3& to, uint32_t ignoredObject, Hit& hit) const override;

private:
    void Discover();
    template <typename T>
    void DiscoverVolumes(std::size_t& seen);
    /// More moving volumes than a track has at once, so play never grows the list.
    static constexpr std::size_t kReservedBoxesBehind = 512;
    /// Moves the broadphase boxes left behind that `reach` meets, and forgets those caught up.
    void CatchUpBoxes(const BulletReach& reach) const;

    Scene& scene;
    std::unique_ptr<BulletContext> context;
    ContactTracker::Bodies bodies;
    ContactTracker::Volumes volumes;
    /// Per volume, side by side so the per-step check stays in a few cache lines: its object's
    /// id and whether it took part in the simulation after its last sync.
    std::vector<uint32_t> volumeObjects;
    std::vector<uint8_t> volumesEngaged;
    /// The volumes whose broadphase boxes lag behind them (BulletVolume::BoxBehind), in the
    /// order they fell behind. The boxes are the broadphase's record of where volumes are, so a
    /// ray, which reads nothing else, catches up those on its way.
    mutable std::vector<BulletVolume*> boxesBehind;
    /// Body index per object id, -1 for none.
    std::vector<int32_t> bodyOfObject;
    ContactTracker contacts;
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    std::size_t seenParts = 0;
    std::size_t seenBodies = 0;
    std::size_t seenBoxes = 0;
    std::size_t seenSpheres = 0;
    bool stepping = false;
};

}  // namespace Engine
