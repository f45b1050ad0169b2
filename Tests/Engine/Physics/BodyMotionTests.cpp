#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Engine/Backends/Bullet/BulletAllocations.h"
#include "PhysicsFixture.h"

using Engine::Vec3;
using PhysicsTest::BodyOf;
using PhysicsTest::World;

namespace {

// Bit-exact comparison, so -0 and 0 (or two NaNs) are told apart as a replay would.
bool SameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

}  // namespace

TEST(PhysicsMotion, MovingSurfaceCarriesARestingBall) {
    struct Case {
        const char* name;
        bool kinematicBody;
    } cases[] = {{"volume without a body, moved by code", false}, {"kinematic body, moved by its transform", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto* platform = world.Box("platform", {0, 0, 0}, {4, 1, 4});
        if (c.kinematicBody) {
            platform->Add<Engine::PhysicsBody>()->isKinematic = true;
            BodyOf(platform).material.friction = 1.0f;
        }
        auto* ball = world.Ball("ball", {0, 1, 0});
        BodyOf(ball).material.friction = 1.0f;
        // A rolling ball would pick up only 2/7 of the platform's speed; a sliding one all of it.
        BodyOf(ball).freezeRotation = true;
        world.Run(25);
        // 2 units per second along x for one second.
        for (int i = 0; i < 50; ++i) {
            platform->localPosition.x += 0.04f;
            world.Run(1);
        }
        EXPECT_NEAR(platform->localPosition.x, 2.0f, 1e-4f);
        EXPECT_NEAR(BodyOf(ball).velocity.x, 2.0f, 0.01f);
        EXPECT_NEAR(ball->localPosition.x, 2.0f, 0.5f);  // it lags by the time friction took to catch up
        EXPECT_NEAR(ball->localPosition.y, 1.0f, 0.005f);
        if (c.kinematicBody) {
            EXPECT_EQ(BodyOf(platform).velocity, Vec3(0.0f));  // a kinematic body's part is left alone
        }
    }
}

TEST(PhysicsMotion, PauseAndResumeContinueExactly) {
    // Two identical worlds with a ball rolling down a slope; one freezes its ball for 20 steps
    // the way pausing the game does (save the velocities, go kinematic, then back).
    World paused, straight;
    for (World* w : {&paused, &straight}) {
        w->Box("slope", {0, 0, 0}, {4, 1, 40})->localRotation = Vec3(10, 0, 0);
        auto* ball = w->Ball("ball", {0, 1, 0});
        BodyOf(ball).velocity = Vec3(0.5f, 0, 3);
        w->Log(ball);
        w->Run(30);
    }
    auto* ball = paused.scene.Find("ball");
    Engine::PhysicsBody& body = BodyOf(ball);
    const Vec3 savedVelocity = body.velocity, savedAngular = body.angularVelocity;
    const Vec3 frozenAt = ball->localPosition, frozenRotation = ball->localRotation;
    body.isKinematic = true;
    paused.Run(20);
    EXPECT_TRUE(SameBits(ball->localPosition, frozenAt));
    EXPECT_TRUE(SameBits(ball->localRotation, frozenRotation));
    body.velocity = savedVelocity;
    body.angularVelocity = savedAngular;
    body.isKinematic = false;

    paused.Run(15);
    straight.Run(15);
    auto* twin = straight.scene.Find("ball");
    // It rolled on down the slope: its centre stays one radius over the top face, which lies half
    // the thickness out from the slope's centre along the face normal (0, cos 10, sin 10).
    const float tilt = 10.0f * 3.14159265f / 180.0f;
    EXPECT_GT(twin->localPosition.z, 2.0f);
    EXPECT_NEAR(twin->localPosition.y * std::cos(tilt) + twin->localPosition.z * std::sin(tilt), 1.0f, 0.02f);
    EXPECT_TRUE(SameBits(ball->localPosition, twin->localPosition));
    EXPECT_TRUE(SameBits(ball->localRotation, twin->localRotation));
    EXPECT_TRUE(SameBits(body.velocity, BodyOf(twin).velocity));
    EXPECT_TRUE(SameBits(body.angularVelocity, BodyOf(twin).angularVelocity));
    // Frozen on the slope, the ball kept touching it: no contact ended or began again.
    EXPECT_EQ(ball->Get<PhysicsTest::EventLog>()->Changes(), std::vector<std::string>{"ContactEnter:slope"});
}

TEST(PhysicsMotion, ScaledAndRotatedVolumesCollideWhereDrawn) {
    // A post 4 tall turned on its side about z is a beam 4 wide and 1 high.
    {
        World world;
        auto* beam = world.Box("beam", {0, 0, 0}, {1, 4, 1});
        beam->localRotation = Vec3(0, 0, 90);
        auto* ball = world.Ball("ball", {1.5f, 2, 0});
        world.Run(60);
        EXPECT_NEAR(ball->localPosition.y, 1.0f, 0.03f);
        EXPECT_NEAR(ball->localPosition.x, 1.5f, 0.03f);
    }
    // Tilted 45 degrees about z, the top face rises towards +x: a ball on it rolls towards -x.
    {
        World world;
        auto* ramp = world.Box("ramp", {0, 0, 0}, {10, 1, 4});
        ramp->localRotation = Vec3(0, 0, 45);
        auto* ball = world.Ball("ball", {0, 1.5f, 0});
        world.Run(30);
        EXPECT_LT(ball->localPosition.x, -0.5f);
        EXPECT_LT(BodyOf(ball).velocity.x, -1.0f);
        // On the slope, not through it: the centre stays a radius above the top face, which is half
        // the thickness out from the centre along the face normal (-sin 45, cos 45).
        EXPECT_NEAR((ball->localPosition.y - ball->localPosition.x) / std::sqrt(2.0f), 1.0f, 0.03f);
    }
    // A unit box scaled 3 wide under a parent scaled 2: 6 wide, 2 high, top at 1.
    {
        World world;
        auto* stand = world.scene.CreateObject("stand");
        stand->localScale = Vec3(2.0f);
        auto* slab = world.Box("slab", {0, 0, 0}, {1, 1, 1}, false, stand);
        slab->localScale = Vec3(3, 1, 3);
        auto* ball = world.Ball("ball", {2.5f, 3, 0});
        world.Run(60);
        EXPECT_NEAR(ball->localPosition.y, 1.5f, 0.03f);
        EXPECT_NEAR(ball->localPosition.x, 2.5f, 0.03f);
        // Flattening the parent afterwards resizes the slab: the ball sinks to the new top.
        stand->localScale = Vec3(2, 1, 2);
        world.Run(60);
        EXPECT_NEAR(ball->localPosition.y, 1.0f, 0.03f);
    }
}

TEST(PhysicsMotion, IdenticalRunsAreBitIdentical) {
    auto run = [](World& world) {
        for (int i = 0; i < 12; ++i) {
            auto* step = world.Box("step", {0, -i * 1.0f, 2.0f + i * 3.0f}, {6, 0.5f, 3});
            step->localRotation = Vec3(8, 0, i % 2 ? 3.0f : -3.0f);
        }
        auto* mover = world.Box("mover", {0, -4, 14}, {6, 0.5f, 3});
        world.Box("gem", {0, -2, 8}, {1, 1, 1}, true);
        auto* ball = world.Ball("ball", {0.3f, 1, 0});
        BodyOf(ball).velocity = Vec3(0, 0, 6);
        BodyOf(ball).continuous = true;
        world.Log(ball);
        for (int i = 0; i < 200; ++i) {
            mover->localPosition.x = std::sin(i * 0.05f) * 2.0f;
            world.Run(1);
        }
        return ball;
    };
    World first, second;
    auto* a = run(first);
    auto* b = run(second);
    EXPECT_LT(a->localPosition.y, -3.0f);  // it did roll down the steps
    EXPECT_TRUE(SameBits(a->localPosition, b->localPosition));
    EXPECT_TRUE(SameBits(a->localRotation, b->localRotation));
    EXPECT_TRUE(SameBits(BodyOf(a).velocity, BodyOf(b).velocity));
    EXPECT_TRUE(SameBits(BodyOf(a).angularVelocity, BodyOf(b).angularVelocity));
    EXPECT_EQ(a->Get<PhysicsTest::EventLog>()->entries, b->Get<PhysicsTest::EventLog>()->entries);
}

TEST(PhysicsMotion, CodeChangesTakeEffectAtTheNextStep) {
    World world;
    auto* ball = world.Ball("ball", {0, 10, 0});
    Engine::PhysicsBody& body = BodyOf(ball);
    world.Run(5);
    EXPECT_LT(body.velocity.y, -0.5f);

    // Moved by code: the body jumps there and keeps its velocity.
    const Vec3 velocity = body.velocity;
    ball->localPosition = Vec3(7, 20, 0);
    world.Run(1);
    EXPECT_NEAR(ball->localPosition.x, 7.0f, 1e-5f);
    EXPECT_NEAR(ball->localPosition.y, 20.0f + (velocity.y - 9.81f * 0.02f) * 0.02f, 1e-3f);

    // Without gravity the set velocity holds; a force acts for one step only.
    body.useGravity = false;
    body.velocity = Vec3(1, 0, 0);
    world.Run(10);
    EXPECT_NEAR(body.velocity.x, 1.0f, 1e-5f);
    EXPECT_NEAR(body.velocity.y, 0.0f, 1e-5f);
    body.AddForce(Vec3(0, 50, 0));  // mass 1: +1 unit/s over 0.02 s
    world.Run(3);
    EXPECT_NEAR(body.velocity.y, 1.0f, 1e-4f);
    EXPECT_EQ(body.pendingForce, Vec3(0.0f));

    // Drag decays the velocity as e^(-drag t).
    body.drag = 2.0f;
    world.Run(50);
    EXPECT_NEAR(body.velocity.x, std::exp(-2.0f), 1e-3f);

    // The world's gravity pulls every body that uses gravity.
    body.drag = 0.0f;
    body.useGravity = true;
    body.velocity = Vec3(0.0f);
    world.physics.SetGravity(Vec3(0, 0, -5));
    world.Run(10);
    EXPECT_NEAR(body.velocity.z, -1.0f, 1e-4f);
    EXPECT_NEAR(body.velocity.y, 0.0f, 1e-6f);
}

TEST(PhysicsMotion, SteadyStepsAllocateNothing) {
    World world;
    std::vector<Engine::GameObject*> plates;
    for (int i = 0; i < 40; ++i) plates.push_back(world.Box("plate", {0, -i * 0.5f, i * 2.0f}, {4, 0.5f, 2}));
    for (int i = 0; i < 8; ++i) world.Box("gem", {0, 0.75f - i * 1.25f, i * 5.0f}, {1, 1, 1}, true);
    auto* slider = world.Box("slider", {0, -6, 24}, {4, 0.5f, 2});
    auto* ball = world.Ball("ball", {0, 1, 0});
    world.Log(ball);
    // The same run twice: the first warms every buffer up to what the run needs, the second
    // (new pairs, contacts, events, a sliding plate, plates going away and coming back) must
    // need nothing more.
    auto run = [&] {
        ball->localPosition = Vec3(0, 1, 0);
        BodyOf(ball).velocity = Vec3(0, 0, 4);
        for (int i = 0; i < 150; ++i) {
            slider->localPosition.x = std::sin(i * 0.1f);
            // A plate far ahead is recycled: gone for 10 steps, then back a little aside.
            Engine::GameObject* recycled = plates[30 + i / 20 % 5];
            if (i % 20 == 0) recycled->SetActive(false);
            if (i % 20 == 10) {
                recycled->localPosition.x = recycled->localPosition.x == 0.0f ? 0.5f : 0.0f;
                recycled->SetActive(true);
            }
            world.Run(1);
        }
    };
    run();
    EXPECT_GT(ball->localPosition.z, 6.0f);
    EXPECT_GE(ball->Get<PhysicsTest::EventLog>()->Count("OverlapEnter:gem"), 2);
    const std::size_t before = Engine::BulletAllocations::Count();
    run();
    EXPECT_EQ(Engine::BulletAllocations::Count(), before);
}

TEST(PhysicsMotion, ContinuousBodiesDoNotTunnelThroughThinPlates) {
    struct Case {
        bool continuous;
        bool stopped;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.continuous ? "continuous" : "discrete");
        World world;
        world.Box("plate", {0, 0, 0}, {10, 0.1f, 10});
        auto* ball = world.Ball("ball", {0, 3, 0}, 0.3f);
        BodyOf(ball).continuous = c.continuous;
        BodyOf(ball).velocity = Vec3(0, -120, 0);  // 2.4 units a step against a plate 0.1 thick
        world.Run(10);
        EXPECT_EQ(ball->localPosition.y > 0.0f, c.stopped) << ball->localPosition.y;
    }
}

TEST(PhysicsMotion, ShrinkingToNothingStaysFinite) {
    // A ball scaled down to nothing on a plate (as a lost ball shrinks away), then back.
    World world;
    world.Box("plate", {0, 0, 0}, {4, 1, 4});
    auto* ball = world.Ball("ball", {0, 1, 0});
    world.Run(20);
    for (float scale : {0.5f, 0.1f, 0.0f}) {
        ball->localScale = Vec3(scale);
        world.Run(5);
    }
    world.Run(20);
    EXPECT_TRUE(std::isfinite(ball->localPosition.y));
    EXPECT_NEAR(ball->localPosition.y, 0.5f, 0.05f);  // a point resting on the top face
    ball->localScale = Vec3(1.0f);
    ball->localPosition = Vec3(0, 1, 0);
    world.Run(20);
    EXPECT_NEAR(ball->localPosition.y, 1.0f, 0.02f);
}

// Volumes of idle objects leave the simulation and come back: a ball that touches two of them at
// once must move exactly as if neither had ever been away (the order contacts are solved in).
TEST(PhysicsMotion, AVolumeBackFromIdleKeepsItsPlaceInTheSolve) {
    auto run = [](bool idleFirst) {
        World world;
        auto* left = world.Box("left", {-2.0f, 0, 0}, {4, 1, 40});
        auto* right = world.Box("right", {2.0f, 0, 0}, {4, 1, 40});
        right->localRotation = Vec3(0, 0, 2);
        auto* ball = world.Ball("ball", {0.05f, 3, -15});
        BodyOf(ball).velocity = Vec3(0.3f, 0, 5);
        world.Run(2);
        if (idleFirst) {
            for (auto* box : {left, right}) box->SetActive(false);
            world.Run(1);
            // Back in the other order, so their return order differs from their first.
            for (auto* box : {right, left}) box->SetActive(true);
        }
        world.Run(idleFirst ? 198 : 199);
        return std::vector<Vec3>{ball->localPosition, ball->localRotation, BodyOf(ball).velocity};
    };
    const std::vector<Vec3> steady = run(false), cycled = run(true);
    EXPECT_GT(steady[0].z, -10.0f);  // it rolled along the seam
    for (std::size_t i = 0; i < steady.size(); ++i) EXPECT_TRUE(SameBits(steady[i], cycled[i])) << i;
}

// A surface that slides and then turns: its turn reaches what rests on it from the first turning
// step (the slide's turn, none, must not be taken for it).
TEST(PhysicsMotion, ASurfaceThatStartsTurningCarriesTheBallAround) {
    World world;
    auto* platform = world.Box("platform", {0, 0, 0}, {10, 1, 10});
    auto* ball = world.Ball("ball", {3, 1, 0});
    BodyOf(ball).material.friction = 1.0f;
    BodyOf(ball).freezeRotation = true;
    world.Run(25);
    for (int i = 0; i < 10; ++i) {
        platform->localPosition.x += 0.001f;
        world.Run(1);
    }
    EXPECT_NEAR(BodyOf(ball).velocity.z, 0.0f, 0.01f);
    // 50 degrees a second about y: the ball's side of the platform moves along z at about 2.6.
    for (int i = 0; i < 25; ++i) {
        platform->localRotation.y += 1.0f;
        world.Run(1);
    }
    EXPECT_GT(std::fabs(BodyOf(ball).velocity.z), 1.0f);
}
