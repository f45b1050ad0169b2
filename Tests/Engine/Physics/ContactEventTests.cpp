#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using Engine::Vec3;
using PhysicsTest::BodyOf;
using PhysicsTest::World;

TEST(PhysicsContacts, SphereLandsRestsAndLeaves) {
    World world;
    auto* ground = world.Box("ground", {0, 0, 0}, {10, 1, 10});
    auto* ball = world.Ball("ball", {0, 3, 0});
    auto* ballLog = world.Log(ball);
    auto* groundLog = world.Log(ground);

    world.Run(150);
    EXPECT_NEAR(ball->localPosition.y, 1.0f, 0.02f);
    EXPECT_NEAR(BodyOf(ball).velocity.y, 0.0f, 0.05f);
    EXPECT_EQ(ballLog->Changes(), std::vector<std::string>{"ContactEnter:ground"});
    EXPECT_EQ(groundLog->Changes(), std::vector<std::string>{"ContactEnter:ball"});
    // Resting: a stay every step after the landing.
    EXPECT_GT(ballLog->Count("ContactStay:ground"), 100);
    EXPECT_EQ(ballLog->entries.back(), "ContactStay:ground");
    // The normal points from the other volume towards the receiver; the point is on the surface.
    EXPECT_NEAR(ballLog->lastContact.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundLog->lastContact.normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(ballLog->lastContact.point.y, 0.5f, 0.02f);
    EXPECT_EQ(ballLog->lastContact.ownVolume, ball->Get<Engine::Volume>());
    EXPECT_EQ(ballLog->lastContact.otherVolume, ground->Get<Engine::Volume>());

    BodyOf(ball).velocity = Vec3(0, 8, 0);
    world.Run(20);
    EXPECT_GT(ball->localPosition.y, 2.0f);
    EXPECT_EQ(ballLog->Changes(), (std::vector<std::string>{"ContactEnter:ground", "ContactExit:ground"}));
    EXPECT_EQ(groundLog->Changes(), (std::vector<std::string>{"ContactEnter:ball", "ContactExit:ball"}));
}

TEST(PhysicsContacts, RollingBallKeepsItsContact) {
    // A rolling ball hovers around distance 0 from the floor; that must not end its contact.
    World world;
    world.Box("floor", {0, 0, 0}, {4, 1, 400});
    auto* ball = world.Ball("ball", {0, 1.02f, 0});
    BodyOf(ball).velocity = Vec3(0, 0, 10);
    auto* log = world.Log(ball);
    world.Run(400);
    EXPECT_GT(ball->localPosition.z, 40.0f);
    EXPECT_EQ(log->Changes(), std::vector<std::string>{"ContactEnter:floor"});
}

TEST(PhysicsContacts, SpherePassesThroughTrigger) {
    World world;
    auto* gate = world.Box("gate", {0, 0, 0}, {4, 1, 4}, true);
    auto* ball = world.Ball("ball", {0, 3, 0});
    auto* ballLog = world.Log(ball);
    auto* gateLog = world.Log(gate);

    world.Run(60);
    EXPECT_LT(ball->localPosition.y, -3.0f);  // a trigger does not stop the ball
    EXPECT_EQ(ballLog->Changes(), (std::vector<std::string>{"OverlapEnter:gate", "OverlapExit:gate"}));
    EXPECT_EQ(gateLog->Changes(), (std::vector<std::string>{"OverlapEnter:ball", "OverlapExit:ball"}));
    EXPECT_GT(ballLog->Count("OverlapStay:gate"), 0);
    EXPECT_EQ(ballLog->Count("ContactEnter:gate"), 0);
}

// A ball floating inside a trigger (or resting on a floor); something ends the touch mid-way.
TEST(PhysicsContacts, EndingATouchMidwayGivesOneExit) {
    enum class Cut {
        DISABLE_VOLUME,
        DISABLE_BALL_VOLUME,
        DEACTIVATE_OTHER,
        DEACTIVATE_BALL,
        DEACTIVATE_PARENT_OF_OTHER
    };
    struct Case {
        const char* name;
        bool trigger;
        Cut cut;
        int ballExits;
        int otherExits;
    } cases[] = {
        {"trigger volume disabled", true, Cut::DISABLE_VOLUME, 1, 1},
        {"ball's volume disabled in trigger", true, Cut::DISABLE_BALL_VOLUME, 1, 1},
        {"trigger object deactivated", true, Cut::DEACTIVATE_OTHER, 1, 0},
        {"ball deactivated in trigger", true, Cut::DEACTIVATE_BALL, 0, 1},
        {"trigger's parent deactivated", true, Cut::DEACTIVATE_PARENT_OF_OTHER, 1, 0},
        {"floor volume disabled", false, Cut::DISABLE_VOLUME, 1, 1},
        {"resting ball's volume disabled", false, Cut::DISABLE_BALL_VOLUME, 1, 1},
        {"floor deactivated", false, Cut::DEACTIVATE_OTHER, 1, 0},
        {"resting ball deactivated", false, Cut::DEACTIVATE_BALL, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto* holder = world.scene.CreateObject("holder");
        auto* other = world.Box("other", {0, c.trigger ? 1.0f : 0.0f, 0}, {4, 1, 4}, c.trigger, holder);
        auto* ball = world.Ball("ball", {0, 1, 0});
        BodyOf(ball).useGravity = !c.trigger;
        auto* ballLog = world.Log(ball);
        auto* otherLog = world.Log(other);
        world.Run(30);
        const std::string enter = c.trigger ? "OverlapEnter" : "ContactEnter";
        const std::string exit = c.trigger ? "OverlapExit" : "ContactExit";
        ASSERT_EQ(ballLog->Count(enter + ":other"), 1);

        switch (c.cut) {
            case Cut::DISABLE_VOLUME: other->Get<Engine::Volume>()->enabled = false; break;
            case Cut::DISABLE_BALL_VOLUME: ball->Get<Engine::Volume>()->enabled = false; break;
            case Cut::DEACTIVATE_OTHER: other->SetActive(false); break;
            case Cut::DEACTIVATE_BALL: ball->SetActive(false); break;
            case Cut::DEACTIVATE_PARENT_OF_OTHER: holder->SetActive(false); break;
        }
        world.Run(30);
        EXPECT_EQ(ballLog->Count(exit + ":other"), c.ballExits);
        EXPECT_EQ(otherLog->Count(exit + ":ball"), c.otherExits);
        EXPECT_EQ(ballLog->entries.back().rfind(c.ballExits ? exit : enter, 0), c.ballExits ? 0u : std::string::npos)
            << "no stays after the exit";

        // Switched back on in place (nothing moves): the touch begins again.
        other->Get<Engine::Volume>()->enabled = true;
        ball->Get<Engine::Volume>()->enabled = true;
        other->SetActive(true);
        holder->SetActive(true);
        ball->SetActive(true);
        if (!c.trigger) ball->localPosition = Vec3(0, 1, 0);
        world.Run(5);
        EXPECT_EQ(otherLog->Count(enter + ":ball"), 2);
    }
}

TEST(PhysicsContacts, HandlersMayChangeTheSceneDuringDispatch) {
    World world;
    auto* ball = world.Ball("ball", {0, 3, 0});
    world.Run(1);  // the ball's volume is older than the coin's, so the ball hears of their pair first
    auto* coin = world.Box("coin", {0, 0, 0}, {1, 1, 1}, true);
    auto* ballLog = world.Log(ball);
    auto* coinLog = world.Log(coin);
    Engine::GameObject* marker = nullptr;
    ballLog->react = [&](const std::string& hook, const Engine::Contact& contact) {
        if (hook != "OverlapEnter" || contact.other != coin) return;
        // Pick the coin up, and leave a marker volume where the ball is (the scene's part lists grow).
        coin->SetActive(false);
        for (int i = 0; i < 50; ++i) world.scene.CreateObject("filler")->Add<Engine::BoxVolume>()->enabled = false;
        marker = world.Box("marker", ball->localPosition, {2, 2, 2}, true);
    };

    world.Run(80);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(ballLog->Changes(), (std::vector<std::string>{"OverlapEnter:coin", "OverlapExit:coin",
                                                            "OverlapEnter:marker", "OverlapExit:marker"}));
    EXPECT_EQ(ballLog->Count("OverlapStay:coin"), 0);
    // The coin went inactive before its turn came: it heard nothing.
    EXPECT_TRUE(coinLog->entries.empty());
    EXPECT_LT(ball->localPosition.y, -5.0f);
}

TEST(PhysicsContacts, BodyVolumesReportThemselves) {
    World world;
    world.Box("floor", {2, 0, 0}, {2, 1, 2});  // only under the right end
    auto* bar = world.scene.CreateObject("bar");
    bar->localPosition = Vec3(0, 2, 0);
    auto* left = bar->Add<Engine::SphereVolume>();
    left->center = Vec3(-2, 0, 0);
    auto* right = bar->Add<Engine::SphereVolume>();
    right->center = Vec3(2, 0, 0);
    auto* sensor = bar->Add<Engine::BoxVolume>();
    sensor->isTrigger = true;
    sensor->size = Vec3(1, 6, 1);
    bar->Add<Engine::PhysicsBody>()->freezeRotation = true;
    auto* log = world.Log(bar);

    world.Run(40);
    EXPECT_EQ(log->Changes(), (std::vector<std::string>{"ContactEnter:floor"}));
    EXPECT_EQ(log->lastContact.ownVolume, right);
    // The bar rests on its right sphere; its trigger moved down with it and reaches the floor.
    EXPECT_NEAR(bar->localPosition.y, 1.0f, 0.02f);
    world.Box("probe", {0, -1.2f, 0}, {1, 1, 1});
    world.Run(2);
    EXPECT_EQ(log->Count("OverlapEnter:probe"), 1);
    EXPECT_EQ(log->lastContact.ownVolume, sensor);
}

TEST(PhysicsContacts, LeavingOneVolumeForAnotherEndsFirst) {
    // Moved by code from one trigger into the next within one step: the exit comes before the
    // enter, so "left the plate" never overrides "landed on the next one".
    World world;
    world.Box("second", {10, 0, 0}, {2, 2, 2}, true);
    world.Box("first", {0, 0, 0}, {2, 2, 2}, true);
    auto* ball = world.Ball("ball", {0, 0, 0});
    BodyOf(ball).useGravity = false;
    auto* log = world.Log(ball);
    world.Run(3);
    ball->localPosition = Vec3(10, 0, 0);
    world.Run(3);
    EXPECT_EQ(log->Changes(),
              (std::vector<std::string>{"OverlapEnter:first", "OverlapExit:first", "OverlapEnter:second"}));
}

TEST(PhysicsContacts, TurningIntoATriggerSwitchesTheKindOfTouch) {
    World world;
    auto* floor = world.Box("floor", {0, 0, 0}, {4, 1, 4});
    auto* ball = world.Ball("ball", {0, 1, 0});
    auto* log = world.Log(ball);
    world.Run(10);
    floor->Get<Engine::Volume>()->isTrigger = true;
    world.Run(40);
    EXPECT_LT(ball->localPosition.y, -1.0f);  // it fell through
    EXPECT_EQ(log->Changes(), (std::vector<std::string>{"ContactEnter:floor", "ContactExit:floor", "OverlapEnter:floor",
                                                        "OverlapExit:floor"}));
}

TEST(PhysicsContacts, FastBallStoppedShortOfASurfaceTouchesIt) {
    // A ball coming down fast is stopped by the solver while its point is still a little apart;
    // the bodies collided, so the touch begins in that step, not only once they settle.
    World world;
    world.Box("floor", {0, 0, 0}, {10, 1, 10});
    auto* ball = world.Ball("ball", {0, 1.015f, 0});
    BodyOf(ball).useGravity = false;
    BodyOf(ball).velocity = Vec3(0, -50, 0);
    auto* log = world.Log(ball);
    world.Run(1);
    EXPECT_GT(BodyOf(ball).velocity.y, -5.0f) << "the floor stopped the fall";
    EXPECT_EQ(log->Changes(), std::vector<std::string>{"ContactEnter:floor"});
}

// A volume that slides keeps its turn from before; once it turns, its new reach counts at once.
TEST(PhysicsContacts, ASlidingTriggerThatTurnsReachesWithItsNewLength) {
    World world;
    world.Box("floor", {0, 0, 0}, {20, 1, 20});
    auto* ball = world.Ball("ball", {4, 1, 0});
    auto* bar = world.Box("bar", {0, 1, 0}, {1, 1, 10}, true);
    auto* log = world.Log(ball);
    for (int step = 1; step <= 5; ++step) {
        bar->localPosition.x = 0.1f * static_cast<float>(step);
        world.Run(1);
    }
    EXPECT_EQ(log->Count("OverlapEnter:bar"), 0) << "along z the bar stays clear of the ball";
    bar->localRotation = {0.0f, 90.0f, 0.0f};
    world.Run(1);
    EXPECT_EQ(log->Count("OverlapEnter:bar"), 1) << "turned along x the bar reaches the ball";
}

// A trigger sliding far from every body leaves its broadphase box behind; once it turns, its
// new reach counts at once, though its slide alone would have kept it far.
TEST(PhysicsContacts, AFarSlidingTriggerThatTurnsReachesTheBallAtOnce) {
    World world;
    world.Box("floor", {0, 0, 0}, {20, 1, 20});
    auto* ball = world.Ball("ball", {0, 1, 0});
    auto* bar = world.Box("bar", {30, 1, 0}, {1, 1, 70}, true);  // along z, 30 to the side
    auto* log = world.Log(ball);
    for (int step = 1; step <= 5; ++step) {
        bar->localPosition.z = 0.1f * static_cast<float>(step);
        world.Run(1);
    }
    EXPECT_EQ(log->Count("OverlapEnter:bar"), 0);
    bar->localRotation = {0.0f, 90.0f, 0.0f};  // along x now, from -5 to 65
    world.Run(1);
    EXPECT_EQ(log->Count("OverlapEnter:bar"), 1) << "turned along x the bar reaches the ball";
}

// Slid a little every step, a turned trigger keeps its centre's offset turned with it, and a new
// size given while it slides still takes effect.
TEST(PhysicsContacts, ASlidingTurnedTriggerKeepsItsOffsetAndTakesANewSize) {
    World world;
    world.Box("floor", {0, 0, 0}, {40, 1, 40});
    auto* ball = world.Ball("ball", {3, 1, 0});
    auto* gate = world.Box("gate", {0, 1, -6}, {1, 1, 1}, true);
    gate->localRotation = {0.0f, 90.0f, 0.0f};
    auto* volume = gate->Get<Engine::BoxVolume>();
    volume->center = Vec3(0, 0, 3);  // turned, 3 along +x in the world: the ball's line
    auto* log = world.Log(ball);
    for (int step = 1; step <= 24; ++step) {
        gate->localPosition.z = -6.0f + 0.5f * static_cast<float>(step);
        world.Run(1);
    }
    EXPECT_EQ(log->Count("OverlapEnter:gate"), 1) << "the offset centre passes over the ball";
    EXPECT_EQ(log->Count("OverlapExit:gate"), 1);

    // Long along its own x, which the turn lays along z: from z = 7 it reaches back to the ball.
    volume->size = Vec3(16, 1, 1);
    gate->localPosition.z = 6.5f;
    world.Run(1);
    EXPECT_EQ(log->Count("OverlapEnter:gate"), 2);
}

// A disabled trigger is left alone while its object moves; enabled again it stands where its
// object is then, with the turn and size it has then, whatever happened in between.
TEST(PhysicsContacts, AVolumeEnabledAgainStandsWhereItsObjectIsNow) {
    struct Case {
        const char* name;
        Vec3 position;  // where the gate is when enabled again
        Vec3 rotation;
        Vec3 size;
        int enters;
    } cases[] = {
        {"slid onto the ball", {3, 1, 0}, {0, 0, 0}, {1, 1, 1}, 1},
        {"slid past the ball", {3, 1, 6}, {0, 0, 0}, {1, 1, 1}, 0},
        {"turned, too short to reach it", {0, 1, 0}, {0, 90, 0}, {1, 1, 1}, 0},
        {"turned and lengthened to reach it", {0, 1, 0}, {0, 90, 0}, {1, 1, 8}, 1},
        {"grown over the ball", {0, 1, 0}, {0, 0, 0}, {8, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        World world;
        world.Box("floor", {0, 0, 0}, {40, 1, 40});
        auto* ball = world.Ball("ball", {3, 1, 0});
        auto* gate = world.Box("gate", {0, 1, -6}, {1, 1, 1}, true);
        auto* volume = gate->Get<Engine::BoxVolume>();
        auto* log = world.Log(ball);
        world.Run(2);
        volume->enabled = false;
        // Moved step by step while disabled, through the ball and beyond.
        for (int step = 1; step <= 12; ++step) {
            gate->localPosition = {0.5f * static_cast<float>(step), 1.0f, -3.0f + 0.5f * static_cast<float>(step)};
            world.Run(1);
        }
        gate->localPosition = c.position;
        gate->localRotation = c.rotation;
        volume->size = c.size;
        world.Run(1);
        volume->enabled = true;
        world.Run(2);
        EXPECT_EQ(log->Count("OverlapEnter:gate"), c.enters) << c.name;
    }
}

TEST(PhysicsContacts, APlateThatSlidFarFromTheBallMeetsItWhereItIsNow) {
    // A plate sliding far from every body may leave its broadphase box behind; whichever way it
    // and the ball come together again, the ball lands on it where it is.
    struct Case {
        const char* name;
        bool slideIn;       // the plate slides back step by step (else it jumps back in one step)
        bool moveTheBall;   // the ball is placed over the far plate instead
        bool plateStops;    // the plate stops far away before they come together
    } cases[] = {
        {"jumps back under the ball", false, false, false},
        {"slides back under the ball", true, false, false},
        {"the ball is placed over it", false, true, false},
        {"the ball is placed over it after it stopped", false, true, true},
    };
    for (const Case& c : cases) {
        World world;
        auto* ground = world.Box("ground", {0, 0, 0}, {4, 1, 4});
        auto* plate = world.Box("plate", {0, -6, 80}, {4, 1, 4});
        auto* ball = world.Ball("ball", {0, 1, 0});
        auto* log = world.Log(ball);
        world.Run(20);
        // Slides away along the track, far past anything the ball could reach.
        for (int step = 1; step <= 30; ++step) {
            plate->localPosition = {0.0f, -6.0f, 80.0f + 0.7f * static_cast<float>(step)};
            world.Run(1);
        }
        if (c.plateStops) world.Run(10);
        const Vec3 far = plate->localPosition;
        Vec3 landing = far;
        if (c.moveTheBall) {
            ball->localPosition = far + Vec3(0, 3, 0);
            BodyOf(ball).velocity = Vec3(0.0f);
        } else {
            landing = {0.0f, -6.0f, 0.0f};
            for (int step = 1; c.slideIn && step <= 20; ++step) {
                plate->localPosition = far + (landing - far) * (static_cast<float>(step) / 20.0f);
                world.Run(1);
            }
            plate->localPosition = landing;
            ground->SetActive(false);
        }
        world.Run(120);
        EXPECT_NEAR(ball->localPosition.y, landing.y + 1.0f, 0.05f) << c.name;
        EXPECT_NEAR(ball->localPosition.z, landing.z, 0.05f) << c.name;
        EXPECT_EQ(log->Count("ContactEnter:plate"), 1) << c.name;
    }
}
