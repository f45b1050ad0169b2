/*
 * Checks what the ball does when it touches plates, trampolines, boosts, gems, jump disks and
 * finish plates. Most tests call the ball's contact handler directly with a contact built by With;
 * the falling tests let the physics find the contacts through Play. Run advances only hooks and
 * tweens, so speeds and velocities set by hand hold still across it. StartRun must come first,
 * since it creates the ball and enters the GAME state, and the results are read from the body, the
 * camera and the counting controllers.
 */
#include <gtest/gtest.h>

#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Application/Entities/Coin.h"
#include "Kiv/Application/Entities/FinishPlate.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Tweener_Move.h"
#include "Tests/Kiv/Application/Ball/BallFixture.h"

namespace Tests {
namespace {

using Kiv::Application::State;
using Kiv::Application::Entities::Coin;
using Kiv::Application::Entities::FinishPlate;
using Kiv::Application::Entities::Plate;

// Both bases have a member called Run, so the using declaration picks the fixture's; without it
// the calls in the tests would be ambiguous.
class BallContacts : public BallFixture, public ::testing::Test {
protected:
    using BallFixture::Run;

    // The box is a trigger, so a falling ball passes through instead of bouncing, and each coin
    // gets its own sound source so that its pitch can be read separately.
    Coin* MakeCoin(const Engine::Vec3& position) {
        auto* coin = static_cast<Coin*>(elements->coin->Create());
        coin->gameObject->localPosition = position;
        coin->gameObject->Add<Engine::BoxVolume>()->isTrigger = true;
        coin->audioSources.coin = coin->gameObject->Add<Engine::SoundSource>();
        return coin;
    }

    // The index is the generator step: plates that share it have their side motion stopped
    // together when the ball touches the finish.
    FinishPlate* MakeFinish(const Engine::Vec3& position, int32_t index) {
        auto* finish = static_cast<FinishPlate*>(elements->finishPlate->Create());
        finish->gameObject->localPosition = position;
        finish->SetIndex(index);
        finish->EnableColliders(1);
        finish->collider2->isTrigger = true;
        return finish;
    }
};

TEST_F(BallContacts, FallingOntoAChainLandsAndRollsOnAtThePlateSpeed) {
    StartRun();
    // The speed of 47 differs from MakePlate's default of 40, so finding it on the ball shows that
    // it came from this plate.
    MakePlate(Engine::Vec3(0.0f, -2.0f, -2.0f), 47.0, 3, 4);
    Play(40);
    EXPECT_TRUE(ball->ground);
    EXPECT_FALSE(ball->boost);
    EXPECT_DOUBLE_EQ(ball->speed, 47.0);
    EXPECT_EQ(tally->timeFinishes, 1);
    EXPECT_NEAR(body->velocity.z, 47.0f, 1.0f);
    EXPECT_GT(ball->rotation, 0.0);
    EXPECT_EQ(controller->state, State::GAME);
}

// An unscaled plate reaches 3 to each side, so the hop begins at 2.9: 2.95 hops and 2.85 does not.
// At scale 2 the edge is at 6 and the margin is still 0.1, not 0.2, so 5.85 stays down. Beyond the
// edge, as at 3.5, the ball hops too.
TEST_F(BallContacts, EdgeHopWithinATenthOfAnEdge) {
    struct Case {
        float offset, scale;
        bool hop;
    } cases[] = {{2.95f, 1.0f, true}, {2.85f, 1.0f, false}, {-2.95f, 1.0f, true}, {-2.85f, 1.0f, false},
                 {3.5f, 1.0f, true},  {5.85f, 2.0f, false}, {5.95f, 2.0f, true},  {0.0f, 1.0f, false}};
    StartRun();
    Plate* plate = MakePlate(Engine::Vec3(4.0f, 0.0f, 0.0f));
    for (const Case& c : cases) {
        plate->gameObject->localScale.x = c.scale;
        ball->gameObject->localPosition.x = 4.0f + c.offset;
        // Set again for each case, as a hop in the one before leaves 10 here.
        body->velocity.y = -3.0f;
        ball->OnTriggerEnterWithPlate(With(plate), plate);
        EXPECT_FLOAT_EQ(body->velocity.y, c.hop ? 10.0f : -3.0f) << c.offset << " x" << c.scale;
    }
}

TEST_F(BallContacts, LandingStopsTheSideMotionOfItsWholeStepOnly) {
    StartRun();
    Plate* landed = MakePlate(Engine::Vec3(0.0f), 40.0, 5);
    // It lies 12 to the side, so only the shared index 5 can link it to the plate landed on.
    Plate* sameStep = MakePlate(Engine::Vec3(12.0f, 0.0f, 0.0f), 40.0, 5);
    Plate* nextStep = MakePlate(Engine::Vec3(0.0f, -10.0f, 40.0f), 50.0, 6);
    for (Plate* plate : {landed, sameStep, nextStep})
        plate->Sequence({Kiv::Tweener_Move::MoveBy(plate, 1.0, 3.0, 0.0, 0.0)});
    ball->OnTriggerEnterWithPlate(With(landed), landed);
    EXPECT_TRUE(landed->GetTweens().empty());
    EXPECT_TRUE(sameStep->GetTweens().empty());
    EXPECT_EQ(nextStep->GetTweens().size(), 1u);
}

// At speed 40 the throw is 40 * 40 / 100 = 16; a boost counts as 10 more speed, giving 50 * 50 /
// 100 = 25. The rise is added to the present velocity, so from -2 the plain throw ends at 14.
TEST_F(BallContacts, TrampolineThrowsBySpeedSquaredOverAHundred) {
    struct Case {
        bool boosted;
        float rise;
    } cases[] = {{false, 16.0f}, {true, 25.0f}};
    for (const Case& c : cases) {
        StartRun();
        // Clears the camera animation of the case before, so the one found below belongs to this
        // throw.
        lens->StopTweens(false);
        ball->OnGround(true);
        // Must follow OnGround, which clears the boost.
        ball->boost = c.boosted;
        ball->speed = 40.0;
        body->velocity = Engine::Vec3(1.0f, -2.0f, 40.0f);
        ball->OnTriggerEnterWithTrampoline(With(ball), nullptr);
        EXPECT_FLOAT_EQ(body->velocity.y, -2.0f + c.rise) << c.boosted;
        EXPECT_FLOAT_EQ(body->velocity.x, 1.0f);
        EXPECT_FLOAT_EQ(body->velocity.z, 40.0f);
        EXPECT_DOUBLE_EQ(ball->speed, 0.0);
        EXPECT_DOUBLE_EQ(ball->trampoline, 1.0);
        EXPECT_FALSE(ball->ground);
        EXPECT_EQ(ball->flyTime, 1);
        EXPECT_TRUE(lens->GetTween("animation.trampoline"));
        ball->Destroy(true);
    }
    // The counts run on across both cases: one flying time and one jump for each throw.
    EXPECT_EQ(tally->timeStarts, 2);
    EXPECT_EQ(missions->jumps, 2);
}

TEST_F(BallContacts, BoostAddsSpeedOwnsTheCameraAndLandingClearsIt) {
    StartRun();
    ball->OnGround(true);
    ball->speed = 40.0;
    ball->OnTriggerEnterWithBoost(With(ball), nullptr);
    EXPECT_DOUBLE_EQ(ball->speed, 60.0);
    EXPECT_TRUE(ball->GetBoost());
    EXPECT_EQ(missions->boosts, 1);
    Run(20);  // the field of view peaks at 80 after 0.3 s
    EXPECT_NEAR(lens->components.camera->fieldOfView, 80.0f, 0.5f);

    // A trampoline while the boost effect plays leaves the camera alone but still starts the
    // flying time, and the boost adds 10 to the throw's speed.
    body->velocity = Engine::Vec3(0.0f);
    // The speed is still the 60 the boost gave, since Run does not update the ball's play.
    ball->OnTriggerEnterWithTrampoline(With(ball), nullptr);
    EXPECT_FALSE(lens->GetTween("animation.trampoline"));
    EXPECT_EQ(tally->timeStarts, 1);
    EXPECT_FLOAT_EQ(body->velocity.y, 49.0f);  // 70² / 100

    // Landing clears the boost and lets the boost's field of view hurry back to 60.
    ball->OnGround(true);
    EXPECT_FALSE(ball->GetBoost());
    // 40 frames are about 0.67 s, worth some 6.7 s at that pace, enough to finish the 5 s.
    Run(40);  // 5 s of easing back at ten times the pace
    EXPECT_FLOAT_EQ(lens->components.camera->fieldOfView, 60.0f);
    EXPECT_FALSE(lens->GetTween("animation.boost"));
}

TEST_F(BallContacts, GemsFallThroughCountOnceEachAndClimbThePitchLadder) {
    StartRun();
    // The minimum goes to zero as well, so that play cannot bring the forward speed back and carry
    // the ball past the gems.
    ball->speed = ball->speedMin = 0.0;  // straight down through both
    body->velocity.y = -20.0f;
    Coin* first = MakeCoin(Engine::Vec3(0.0f, -1.0f, 0.0f));
    Coin* second = MakeCoin(Engine::Vec3(0.0f, -4.0f, 0.0f));
    Play(40);
    EXPECT_FALSE(first->states.create);
    EXPECT_FALSE(second->states.create);
    EXPECT_EQ(elements->coin->Count(), 0);
    EXPECT_EQ(tally->values.currency, 2);
    EXPECT_EQ(missions->currency, 2);
    EXPECT_FLOAT_EQ(first->audioSources.coin->pitch, 1.0f);
    EXPECT_FLOAT_EQ(second->audioSources.coin->pitch, 1.02f);

    // After the ladder's pause of quiet, the next gem sounds at 1 again.
    Run(60);
    Coin* third = MakeCoin(ball->gameObject->localPosition);
    ball->OnTriggerEnterWithCoin(With(third), third);
    EXPECT_FLOAT_EQ(third->audioSources.coin->pitch, 1.0f);
    EXPECT_EQ(tally->values.currency, 3);
}

// Unlike the trampoline, the disk sets a fixed upward velocity and keeps the ball's speed. The
// ball counts as grounded until the contact ends, and only then does the flying time begin.
TEST_F(BallContacts, JumpDiskThrowsStraightUp) {
    StartRun();
    ball->speed = 42.0;
    ball->OnCollisionEnterWithJumpDisk(With(ball));
    EXPECT_FLOAT_EQ(body->velocity.y, 120.0f);
    EXPECT_TRUE(ball->ground);
    EXPECT_DOUBLE_EQ(ball->speed, 42.0);
    ball->OnCollisionExitWithJumpDisk(With(ball));
    EXPECT_FALSE(ball->ground);
    EXPECT_EQ(ball->flyTime, 1);
}

TEST_F(BallContacts, TwoFinishPlatesOneWinAfterTheBallSinksAway) {
    StartRun();
    FinishPlate* first = MakeFinish(Engine::Vec3(0.0f, -3.0f, 5.0f), 9);
    FinishPlate* second = MakeFinish(Engine::Vec3(0.0f, -3.0f, 15.0f), 9);
    Plate* sameStep = MakePlate(Engine::Vec3(8.0f, -3.0f, 5.0f), 40.0, 9);
    sameStep->Sequence({Kiv::Tweener_Move::MoveBy(sameStep, 1.0, 3.0, 0.0, 0.0)});
    ball->OnTriggerEnterWithFinishPlate(With(first), first);
    EXPECT_TRUE(ball->hasEnd);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(sameStep->GetTweens().empty());
    EXPECT_EQ(tally->timeFinishes, 1);

    Run(10);
    // Given a speed again so that the second plate visibly takes it away, while the finish of the
    // flying time is not reported twice.
    ball->speed = 30.0;
    ball->OnTriggerEnterWithFinishPlate(With(second), second);
    EXPECT_DOUBLE_EQ(ball->speed, 0.0);
    EXPECT_TRUE(ball->ground);
    EXPECT_EQ(tally->timeFinishes, 1);

    Run(80);  // 1.5 s after the first touch
    EXPECT_EQ(ends->wins, 0);
    EXPECT_EQ(elements->finishPlate->Count(), 2);
    // The win falls between 90 and 110 frames after the first touch, and both finish plates stay
    // live until then.
    Run(20);
    EXPECT_EQ(ends->wins, 1);
    EXPECT_EQ(controller->state, State::GAMEWIN);
    EXPECT_EQ(elements->finishPlate->Count(), 0);
    EXPECT_NEAR(ball->gameObject->localPosition.y, -60.0f, 1e-3);
    EXPECT_NEAR(ball->gameObject->localPosition.z, 100.0f, 1e-3);
    // Long enough for a second win to show, had the second plate started its own countdown.
    Run(200);
    EXPECT_EQ(ends->wins, 1);
}

}  // namespace
}  // namespace Tests
