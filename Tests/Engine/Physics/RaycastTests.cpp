/*
 * Casts vertical segments through small scenes and checks which surface they meet first. The
 * objects are placed, the world is stepped at least once, and then rays are cast from a start
 * point to an end point, with the id of one object to pass over.
 */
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
    // Without gravity the ball stays at y = 10, exactly where the first ray starts.
    PhysicsTest::BodyOf(ball).useGravity = false;
    world.Run(1);

    Engine::PhysicsWorld::Hit hit;
    ASSERT_TRUE(world.physics.CastRay({0, 10, 0}, {0, -10, 0}, ball->Id(), hit));
    // "high" is centred at y = 5 and is 1 thick, so its top is at 5.5. The trigger's top, at 8.5,
    // would be met earlier if triggers counted.
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-4f) << "the top of 'high', under the trigger, not the ball";
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

    ASSERT_TRUE(world.physics.CastRay({20, 10, 0}, {20, -10, 0}, ball->Id(), hit));
    // 0.5235988 is 30 degrees in radians, so the expected value is about 0.866.
    EXPECT_NEAR(hit.normal.y, std::cos(0.5235988f), 1e-3f) << "a tilted top's normal";

    EXPECT_FALSE(world.physics.CastRay({50, 10, 0}, {50, -10, 0}, ball->Id(), hit)) << "nothing below";
    EXPECT_TRUE(world.physics.CastRay({0, 20, 0}, {0, 0, 0}, 0u, hit));
    EXPECT_NEAR(hit.point.y, 10.5f, 1e-3f) << "the ball itself, when it is not the one ignored";
}

TEST(PhysicsRaycast, FindsAPlateThatSlidFarFromEveryBodyWhereItIsNow) {
    World world;
    auto* plate = world.Box("plate", {0, 0, 50}, {4, 1, 4});
    Engine::GameObject* ball = world.Ball("ball", {0, 10, 0});
    PhysicsTest::BodyOf(ball).useGravity = false;
    world.Run(1);
    for (int step = 1; step <= 20; ++step) {
        // Two units a step for 20 steps: z goes from 50 to 50 + 40 = 90. The plate is 4 deep and
        // ends up covering 88 to 92, well clear of the ray at 50.
        plate->localPosition = {0.0f, 0.0f, 50.0f + 2.0f * static_cast<float>(step)};
        world.Run(1);
    }
    Engine::PhysicsWorld::Hit hit;
    EXPECT_FALSE(world.physics.CastRay({0, 10, 50}, {0, -10, 50}, ball->Id(), hit)) << "where it was";
    ASSERT_TRUE(world.physics.CastRay({0, 10, 90}, {0, -10, 90}, ball->Id(), hit)) << "where it is";
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
}
