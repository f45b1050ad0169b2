#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

using Engine::Vec3;
using PhysicsTest::World;

TEST(PhysicsRaycast, FindsTheNearestSolidSurfacePastTriggersAndTheCaster) {
    World world;
    world.Box("low", {0, 0, 0}, {4, 1, 4});
    world.Box("high", {0, 5, 0}, {4, 1, 4});
    world.Box("trigger", {0, 8, 0}, {4, 1, 4}, true);
    auto* tilted = world.Box("tilted", {20, 0, 0}, {4, 1, 4});
    tilted->localRotation = {30.0f, 0.0f, 0.0f};
    Engine::GameObject* ball = world.Ball("ball", {0, 10, 0});
    PhysicsTest::BodyOf(ball).useGravity = false;
    world.Run(1);

    Engine::PhysicsWorld::Hit hit;
    ASSERT_TRUE(world.physics.CastRay({0, 10, 0}, {0, -10, 0}, ball->Id(), hit));
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-4f) << "the top of 'high', under the trigger, not the ball";
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

    ASSERT_TRUE(world.physics.CastRay({20, 10, 0}, {20, -10, 0}, ball->Id(), hit));
    EXPECT_NEAR(hit.normal.y, std::cos(0.5235988f), 1e-3f) << "a tilted top's normal";

    EXPECT_FALSE(world.physics.CastRay({50, 10, 0}, {50, -10, 0}, ball->Id(), hit)) << "nothing below";
    EXPECT_TRUE(world.physics.CastRay({0, 20, 0}, {0, 0, 0}, 0u, hit));
    EXPECT_NEAR(hit.point.y, 10.5f, 1e-3f) << "the ball itself, when it is not the one ignored";
}
