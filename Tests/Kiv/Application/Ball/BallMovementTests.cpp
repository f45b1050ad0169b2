/*
 * Steps the ball through a run and checks its speed, spin, lose test, skin effects and landing
 * effects. StartRun puts a ball into a running game; a test then either calls UpdateGame directly,
 * to look at the ball's own step, or passes whole frames with Run. Fields such as speed, ground
 * and the body's gravity are overwritten after StartRun, because starting a run sets the ball up
 * afresh.
 */
#include <gtest/gtest.h>

#include "Kiv/Node_Physics.h"
#include "Tests/Kiv/Application/Ball/BallFixture.h"

namespace Tests {
namespace {

using Kiv::Application::State;
using Kiv::Application::Entities::EffType;

// Test has a private Run of its own, so a plain Run call would be ambiguous between the two bases;
// the using-declaration picks the fixture's frame runner.
class BallMovement : public BallFixture, public ::testing::Test {
protected:
    using BallFixture::Run;
};

TEST_F(BallMovement, ARunStartsFreshAtTheOriginWithTheStartSpeed) {
    StartRun(2003);
    EXPECT_TRUE(ball->states.create);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_DOUBLE_EQ(ball->speed, ball->speedStart);
    EXPECT_DOUBLE_EQ(ball->rotation, 20.0);
    EXPECT_TRUE(ball->boost);
    EXPECT_FALSE(ball->ground);
    EXPECT_FALSE(ball->hasEnd);
    EXPECT_EQ(ball->texture, "Balls/2003");
    EXPECT_EQ(ball->gameObject->localPosition, Engine::Vec3(0.0f));
    Run(120);
    EXPECT_FLOAT_EQ(lens->components.camera->fieldOfView, 60.0f);
}

TEST_F(BallMovement, TrampolinePushFadesOverAHundredFrames) {
    StartRun();
    body->useGravity = false;
    ball->trampoline = 1.0;
    ball->speed = 0.0;
    ball->UpdateGame();
    // The first frame's velocity still uses the speed of 0, so it is the push alone; the speed is
    // raised to speedMin after that.
    EXPECT_FLOAT_EQ(body->velocity.z, 80.0f);
    EXPECT_DOUBLE_EQ(ball->speed, ball->speedMin);
    ball->UpdateGame();
    // The push loses a hundredth of its full 80 per frame, so the second frame adds 80 * 0.99 =
    // 79.2 to the speed.
    EXPECT_NEAR(body->velocity.z, ball->speedMin + 79.2, 1e-3);
    // Two updates are done and these 98 make a hundred. The next one finds the push used up, and
    // the velocity is the speed alone.
    for (int i = 2; i < 100; ++i) ball->UpdateGame();
    ball->UpdateGame();
    EXPECT_FLOAT_EQ(body->velocity.z, static_cast<float>(ball->speed));
}

TEST_F(BallMovement, AirDecaysTheSpeedToItsFloorGroundSetsTheSpin) {
    StartRun();
    // The start is not a whole number of decrease factors above the floor, so ending exactly on
    // speedMin shows that the speed is held there and does not overshoot.
    ball->speed = ball->speedMin + 2.5 * ball->speedDecreaseFactor;
    for (int i = 0; i < 5; ++i) ball->UpdateGame();
    EXPECT_DOUBLE_EQ(ball->speed, ball->speedMin);

    ball->ground = true;
    body->velocity = Engine::Vec3(0.0f, 0.0f, 50.0f);
    ball->UpdateGame();
    EXPECT_NEAR(ball->rotation, ball->speedMin * 0.5, 1e-4);
}

TEST_F(BallMovement, LostOnlyWhenFarBelowThePlatesAroundIt) {
    struct Case {
        float plateZ, ballZ, below;
        bool lost;
    } cases[] = {
        {0.0f, 5.0f, 61.0f, true},     // over the plate, 61 below it
        {0.0f, 5.0f, 59.0f, false},    // over the plate, 59 below
        {10.0f, 5.0f, 61.0f, true},    // a plate just ahead counts the same
        {10.0f, 5.0f, 59.0f, false},
        {100.0f, 5.0f, 500.0f, false}, // no plate near: never lost
    };
    StartRun();
    Kiv::Application::Entities::Plate* plate = MakePlate(Engine::Vec3(0.0f, -10.0f, 0.0f));
    for (const Case& c : cases) {
        plate->gameObject->localPosition.z = c.plateZ;
        // The plate lies at y = -10, so below is the depth under the plate and not a world height.
        // The depths 61 and 59 lie on either side of the limit.
        ball->gameObject->localPosition = Engine::Vec3(0.0f, -10.0f - c.below, c.ballZ);
        // A lost case leaves the controller in LOSE, which would spoil the next case, so the state
        // is put back first.
        controller->state = State::GAME;
        ball->UpdateGame();
        EXPECT_EQ(controller->state == State::LOSE, c.lost) << c.plateZ << " " << c.below;
    }
    // Two of the five cases lose, and each is reported once.
    EXPECT_EQ(ends->loses, 2);
}

// Past the level distance only finish plates are built: a ball that misses them is lost like
// any other, but not while it sinks away after its win.
TEST_F(BallMovement, FinishPlatesCountInTheLoseTestUntilTheWinIsDecided) {
    StartRun();
    Kiv::Node* finish = elements->finishPlate->Create();
    finish->gameObject->localPosition = Engine::Vec3(0.0f, -10.0f, 0.0f);
    // A height of -71 is 61 below the plate, past the limit, so hasEnd alone decides between the
    // two updates.
    ball->gameObject->localPosition = Engine::Vec3(0.0f, -71.0f, 5.0f);
    ball->hasEnd = true;
    ball->UpdateGame();
    EXPECT_EQ(controller->state, State::GAME) << "the win is already decided";
    ball->hasEnd = false;
    ball->UpdateGame();
    EXPECT_EQ(controller->state, State::LOSE);
}

TEST_F(BallMovement, LoseShrinksTheBallAwayThenDestroysIt) {
    StartRun();
    ball->OnLose();
    // The shrink lasts more than three frames and at most nine, which is what the two checks
    // bracket.
    Run(3);
    EXPECT_TRUE(ball->states.create);
    Run(6);
    EXPECT_FALSE(ball->states.create);
}

TEST_F(BallMovement, SpinTurnsAboutWorldXAndDecays) {
    StartRun();
    ball->rotation = 10.0;
    ball->rotationDecreaseFactor = 4.0;
    Run(4);  // 10, 6, 2, then nothing once the spin is below zero
    // The turn adds up to 10 + 6 + 2 = 18 degrees, while the spin itself goes on falling by 4 in
    // all four frames: 10 - 16 = -6.
    EXPECT_NEAR(ball->gameObject->localRotation.x, 18.0f, 1e-3);
    EXPECT_DOUBLE_EQ(ball->rotation, -6.0);
    EXPECT_EQ(ball->content->gameObject->WorldPosition(), ball->gameObject->WorldPosition());
}

TEST_F(BallMovement, SkinFamiliesPickTheirFlightEffects) {
    struct Expect {
        int32_t skin;
        EffType type;
        Emitter* fly;
        Emitter* follow;
        Emitter* hit;
        bool needLove;
    };
    // The world must exist before the table is built, because the table copies emitter pointers
    // out of the ball.
    StartWorld();
    const Expect cases[] = {
        {2003, EffType::LIGHT, ball->linghtParticles, nullptr, nullptr, true},
        {2005, EffType::FIRE, ball->fireParticles, nullptr, nullptr, false},
        {2006, EffType::TELEPORT, ball->teleParticles, ball->teleFollowParticles, ball->teleHitParticles, true},
        {5012, EffType::SHUI, ball->shuiParticles, nullptr, nullptr, false},
        {1005, EffType::SNOW, ball->snowParticles, nullptr, nullptr, false},
        {1001, EffType::NONE, nullptr, nullptr, nullptr, false},
    };
    for (const Expect& c : cases) {
        ends->index.ball = c.skin;
        // The skin is taken up when the ball starts, so each case destroys the ball and starts it
        // again under the new index.
        ball->Destroy(true);
        ball->OnGame();
        EXPECT_EQ(ball->effType, c.type) << c.skin;
        EXPECT_EQ(ball->flyParticles, c.fly) << c.skin;
        EXPECT_EQ(ball->followParticles, c.follow) << c.skin;
        EXPECT_EQ(ball->hitParticles, c.hit) << c.skin;
        EXPECT_EQ(ball->needLove, c.needLove) << c.skin;
        if (c.fly != nullptr) {
            EXPECT_TRUE(c.fly->gameObject->ActiveSelf()) << c.skin;
        }
    }
    // The teleport follower played while its skin was on, and is stopped and hidden since.
    EXPECT_FALSE(ball->teleFollowParticles->IsPlaying());
    EXPECT_FALSE(ball->teleFollowParticles->gameObject->ActiveSelf());
    // Skin 2006 is the one case with a follower, so a single play shows that the three skins after
    // it did not start it again.
    EXPECT_EQ(ball->teleFollowParticles->plays, 1);
}

// The light skin burns on exactly the 70th airborne frame: its particles start and both trails are
// hidden. Landing takes this back, sets flyTime to zero and shows the three lightning objects.
TEST_F(BallMovement, SeventiethFrameInTheAirBurnsLandingStrikes) {
    StartRun(2003);  // light family
    body->useGravity = false;
    ball->OnGround(false);
    Run(69);
    EXPECT_FALSE(ball->hasBurn);
    EXPECT_FALSE(ball->linghtParticles->IsPlaying());
    Run(1);
    EXPECT_TRUE(ball->hasBurn);
    EXPECT_TRUE(ball->linghtParticles->IsPlaying());
    EXPECT_FALSE(ball->trail1->gameObject->ActiveSelf());
    EXPECT_FALSE(ball->trail2->gameObject->ActiveSelf());

    ball->OnGround(true);
    EXPECT_FALSE(ball->hasBurn);
    EXPECT_EQ(ball->flyTime, 0);
    EXPECT_FALSE(ball->linghtParticles->IsPlaying());
    EXPECT_TRUE(ball->trail1->gameObject->ActiveSelf());
    for (KivChainLightning* light : {ball->uvLight1, ball->uvLight2, ball->uvLight3})
        EXPECT_TRUE(light->gameObject->ActiveSelf());
}

// The teleport skin answers a landing after a burn with its hit emitter in place of the lightning.
// A plain skin also reaches hasBurn but has no flight emitter, so its trails stay visible.
TEST_F(BallMovement, TeleportLandingPlaysTheHitEffectPlainSkinsKeepTheirTrails) {
    StartRun(2006);
    body->useGravity = false;
    ball->OnGround(false);
    Run(70);
    ball->OnGround(true);
    EXPECT_EQ(ball->teleHitParticles->plays, 1);
    EXPECT_FALSE(ball->uvLight1->gameObject->ActiveSelf());

    ball->Destroy(true);
    StartRun(1001);
    ball->OnGround(false);
    Run(80);
    EXPECT_TRUE(ball->hasBurn);
    EXPECT_TRUE(ball->trail1->gameObject->ActiveSelf());
    EXPECT_TRUE(ball->trail2->gameObject->ActiveSelf());
}

TEST_F(BallMovement, LandingRingOnceSplashWhileOnTheGround) {
    StartRun();
    body->useGravity = false;
    ball->OnGround(true);
    EXPECT_TRUE(ball->decoration->states.create);
    Run(2);
    ball->OnGround(true);  // the ring is still animating: not restarted
    Run(12);
    EXPECT_FALSE(ball->decoration->states.create);
    EXPECT_GT(elements->characterDecoration3->Count(), 0);
    ball->OnGround(false);
    // Splashes already spawned live on after take-off, so the count is compared with this
    // snapshot: unchanged after 10 frames means no new ones, and zero after 60 more means the old
    // ones have gone.
    const int32_t live = elements->characterDecoration3->Count();
    Run(10);
    EXPECT_EQ(elements->characterDecoration3->Count(), live);  // both splash loops stopped
    Run(60);
    EXPECT_EQ(elements->characterDecoration3->Count(), 0);
}

}  // namespace
}  // namespace Tests
