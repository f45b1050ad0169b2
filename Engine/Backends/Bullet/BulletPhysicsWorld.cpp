#include "Engine/Backends/Bullet/BulletPhysicsWorld.h"

#include <algorithm>

#include "Engine/Backends/Bullet/BulletAllocations.h"
#include "Engine/Backends/Bullet/BulletBody.h"
#include "Engine/Backends/Bullet/BulletContext.h"
#include "Engine/Backends/Bullet/BulletMath.h"
#include "Engine/Backends/Bullet/BulletReach.h"
#include "Engine/Backends/Bullet/BulletVolume.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

BulletPhysicsWorld::BulletPhysicsWorld(Scene& owner) : scene(owner) {
    BulletAllocations::Install();
    context = std::make_unique<BulletContext>();
    boxesBehind.reserve(kReservedBoxesBehind);
}

// The simulation lets go of the bodies and volumes while they still exist.
BulletPhysicsWorld::~BulletPhysicsWorld() {
    context.reset();
}

// Each body takes it at the next step (bodies pick their own gravity, for useGravity).
void BulletPhysicsWorld::SetGravity(const Vec3& value) { gravity = value; }

template <typename T>
void BulletPhysicsWorld::DiscoverVolumes(std::size_t& seen) {
    const std::vector<Component*>& parts = scene.PartsOf<T>();
    for (; seen < parts.size(); ++seen) {
        volumes.push_back(
            std::make_unique<BulletVolume>(static_cast<T&>(*parts[seen]), static_cast<int32_t>(volumes.size())));
        volumeObjects.push_back(volumes.back()->object.Id());
        volumesEngaged.push_back(0);
        const int32_t body = bodyOfObject[volumes.back()->object.Id()];
        if (body >= 0) volumes.back()->JoinBody(*bodies[body]);
    }
}

void BulletPhysicsWorld::Discover() {
    if (scene.AttachedParts() == seenParts) return;
    seenParts = scene.AttachedParts();
    if (bodyOfObject.size() < scene.ObjectCount() + 1) bodyOfObject.resize(scene.ObjectCount() + 1, -1);
    const std::vector<Component*>& bodyParts = scene.PartsOf<PhysicsBody>();
    for (; seenBodies < bodyParts.size(); ++seenBodies) {
        auto& part = static_cast<PhysicsBody&>(*bodyParts[seenBodies]);
        int32_t& slot = bodyOfObject[part.gameObject->Id()];
        KIV_ASSERT(slot < 0, "GameObject '%s' has two PhysicsBody parts; keep one", part.gameObject->name.c_str());
        slot = static_cast<int32_t>(bodies.size());
        bodies.push_back(std::make_unique<BulletBody>(part, slot, *context));
        // Volumes found before their body (a body added to an object later) join it now.
        for (const auto& volume : volumes)
            if (&volume->object == part.gameObject) volume->JoinBody(*bodies.back());
    }
    DiscoverVolumes<BoxVolume>(seenBoxes);
    DiscoverVolumes<SphereVolume>(seenSpheres);
}

void BulletPhysicsWorld::CatchUpBoxes(const BulletReach& reach) const {
    // Kept in order: boxes are moved in the order they fell behind, every time the same.
    const auto caughtUp = [&](BulletVolume* volume) {
        if (!volume->BoxBehind()) return true;
        if (!volume->BoxMeets(reach)) return false;
        volume->CatchUpBox(*context);
        return true;
    };
    boxesBehind.erase(std::remove_if(boxesBehind.begin(), boxesBehind.end(), caughtUp), boxesBehind.end());
}

void BulletPhysicsWorld::Step(float delta) {
    KIV_ASSERT(!stepping, "BulletPhysicsWorld::Step called from a contact handler; change the scene there instead");
    KIV_ASSERT(delta > 0.0f, "BulletPhysicsWorld::Step(%g): the step must be positive", static_cast<double>(delta));
    stepping = true;
    Discover();
    {
        // The syncs only read the scene: volumes sharing a parent chain check it once.
        const Scene::FrozenTransforms frozen(scene);
        BulletReach reach;
        for (const auto& body : bodies) body->AddReach(reach, delta);
        // Volumes first: they tell their bodies whether the compound shape must be rebuilt.
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            // Most volumes sit on inactive pooled objects, out of the simulation: nothing to do.
            // What they skip is compared again when they come back, so they return where they are.
            if (volumesEngaged[i] == 0 && !scene.ObjectActive(volumeObjects[i])) continue;
            BulletVolume& volume = *volumes[i];
            const bool wasBehind = volume.BoxBehind();
            volume.Sync(*context, delta, reach);
            volumesEngaged[i] = volume.Engaged() ? 1 : 0;
            if (!wasBehind && volume.BoxBehind()) boxesBehind.push_back(&volume);
        }
        const btVector3 acceleration = BulletMath::ToBullet(gravity);
        for (const auto& body : bodies) body->Sync(*context, acceleration);
    }
    // Nothing to catch up here: an empty reach only lets those caught up in their sync go.
    CatchUpBoxes(BulletReach());

    context->world.stepSimulation(delta, 0, delta);

    for (const auto& body : bodies) body->WriteBack();
    contacts.Collect(context->dispatcher, bodies, volumes);
    contacts.Dispatch(volumes);
    stepping = false;
}

}  // namespace Engine
