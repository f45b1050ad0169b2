#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Backends/Bullet/BulletContext.h"

namespace {

// A ball (a sphere, alone or inside a compound as a body's volumes are) and a box, in a
// collision world served either by the library's dispatcher or by ours. The object added first
// is the first of the pair.
struct Pair {
    btDefaultCollisionConfiguration configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    btDbvtBroadphase broadphase;
    std::unique_ptr<btCollisionWorld> world;
    btSphereShape sphere{0.5f};
    btCompoundShape compound;
    btBoxShape box{btVector3(2.0f, 0.25f, 1.5f)};
    btCollisionObject ball, plate;

    Pair(bool ours, bool boxFirst, bool inCompound, int triggers, const btTransform& boxPose) {
        if (ours)
            dispatcher = std::make_unique<Engine::BulletOrderedDispatcher>(&configuration);
        else
            dispatcher = std::make_unique<btCollisionDispatcher>(&configuration);
        world = std::make_unique<btCollisionWorld>(dispatcher.get(), &broadphase, &configuration);
        // The sphere sits off the compound's origin, so the child's own pose is what counts.
        compound.addChildShape(btTransform(btMatrix3x3::getIdentity(), btVector3(0.0f, 0.3f, 0.0f)), &sphere);
        ball.setCollisionShape(inCompound ? static_cast<btCollisionShape*>(&compound) : &sphere);
        plate.setCollisionShape(&box);
        plate.setWorldTransform(boxPose);
        const int noResponse = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if ((triggers & 1) != 0) plate.setCollisionFlags(plate.getCollisionFlags() | noResponse);
        if ((triggers & 2) != 0) ball.setCollisionFlags(ball.getCollisionFlags() | noResponse);
        for (btCollisionObject* object : boxFirst ? std::vector{&plate, &ball} : std::vector{&ball, &plate})
            world->addCollisionObject(object);
    }
    ~Pair() {
        world->removeCollisionObject(&ball);
        world->removeCollisionObject(&plate);
    }

    // The deepest point's distance after a step with the ball's origin at `at`: what the pair's
    // touch is judged on. None when the manifold holds no point.
    std::optional<float> Step(const btVector3& at) {
        ball.setWorldTransform(btTransform(btMatrix3x3::getIdentity(), at));
        world->performDiscreteCollisionDetection();
        std::optional<float> deepest;
        for (int m = 0; m < dispatcher->getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold.getNumContacts(); ++p)
                deepest = std::min(deepest.value_or(1e9f), manifold.getContactPoint(p).getDistance());
        }
        return deepest;
    }
};

btTransform Turned(float x, float y, float z) {
    btMatrix3x3 basis;
    basis.setEulerZYX(x, y, z);
    return btTransform(basis, btVector3(0.5f, -1.0f, 2.0f));
}

}  // namespace

// Step by step along paths through faces, edges, corners and the box's inside, a trigger pair's
// deepest point is as deep as with the library's general algorithm (so touches begin and end on
// the same steps); a solid pair is left to the library and matches it exactly.
TEST(BulletTriggerAlgorithm, JudgesEachStepAsTheGeneralAlgorithmDoes) {
    struct Case {
        const char* name;
        btTransform boxPose;
        btVector3 from, to;
        int triggers;  // 1: the box, 2: the ball, 0: neither
        bool boxFirst, inCompound;
    } cases[] = {
        {"falls through the top face", btTransform::getIdentity(), {0.3f, 3.0f, 0.2f}, {0.31f, -3.0f, 0.25f}, 1, false, true},
        {"crosses over an edge", btTransform::getIdentity(), {-3.5f, 0.7f, 0.0f}, {3.5f, -0.3f, 0.1f}, 1, true, true},
        {"crosses over an edge, alone and second", btTransform::getIdentity(), {-3.5f, 1.0f, 0.0f}, {3.5f, 0.0f, 0.1f}, 1, true, false},
        {"grazes a corner", btTransform::getIdentity(), {-3.0f, -0.1f, -2.4f}, {-1.0f, -0.1f, -1.3f}, 2, false, true},
        {"lingers inside", btTransform::getIdentity(), {1.9f, -0.3f, 1.4f}, {1.7f, -0.31f, 1.2f}, 1, true, true},
        {"lingers inside, alone and second", btTransform::getIdentity(), {1.9f, 0.0f, 1.4f}, {1.7f, -0.01f, 1.2f}, 2, true, false},
        {"through a turned box", Turned(0.4f, 0.2f, -0.3f), {0.5f, 2.5f, 0.0f}, {0.6f, -3.5f, 4.0f}, 1, false, true},
        {"through a turned box, alone and second", Turned(0.4f, 0.2f, -0.3f), {0.5f, 2.8f, 0.0f}, {0.6f, -3.2f, 4.0f}, 1, true, false},
        {"solid, left to the library", btTransform::getIdentity(), {0.3f, 3.0f, 0.2f}, {0.3f, -0.1f, 0.2f}, 0, false, true},
    };
    constexpr int kSteps = 80;
    for (const Case& c : cases) {
        Pair library(false, c.boxFirst, c.inCompound, c.triggers, c.boxPose);
        Pair ours(true, c.boxFirst, c.inCompound, c.triggers, c.boxPose);
        int touchingSteps = 0;
        for (int i = 0; i <= kSteps; ++i) {
            const btVector3 at = c.from.lerp(c.to, static_cast<float>(i) / kSteps);
            const std::optional<float> expected = library.Step(at);
            const std::optional<float> got = ours.Step(at);
            ASSERT_EQ(got.has_value(), expected.has_value()) << c.name << ", step " << i;
            if (!got) continue;
            // The library's penetration solver is accurate to about 1e-4.
            EXPECT_NEAR(*got, *expected, c.triggers == 0 ? 0.0f : 2e-4f) << c.name << ", step " << i;
            if (*expected <= 0) ++touchingSteps;
        }
        EXPECT_GT(touchingSteps, 0) << c.name << ": the path must meet the box";
    }
}
