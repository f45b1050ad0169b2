/*
 * Plays the prize wheel inside the whole game: opens it from the game-over screen, taps its
 * buttons or calls it directly, and steps time until prizes are paid. The stored "wheel.time"
 * drives the screen: once it is reached, action1 offers the free spin; before that, action2 offers
 * the video spin beside a running counter. A prize is a type and a parameter, which OnWheelFinish
 * turns into gems or the skin popup. The tests set the stored time and the owned skins before the
 * wheel opens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Engine/Ads/AdTypes.h"
#include "Kiv/Application/Entities/DisplayWheelElement.h"
#include "Kiv/Application/Misc/DisplayWheel.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Application/Screens/GameWheel.h"
#include "Kiv/Node_Rotation.h"
#include "Services/AdsManager.h"
#include "Tests/Kiv/Application/RewardFixture.h"

using Kiv::Application::State;
using Tests::RewardFixture;
using Type = Kiv::Application::Misc::DisplayWheel::Type;

namespace {

struct WheelFixture : RewardFixture {
    WheelFixture() { Until(State::MENU); }
    /// Opens the wheel from the game-over screen with "wheel.time" `left` seconds from now.
    void Open(int32_t left) {
        Kiv::Storage::SetInt("wheel.time", Kiv::Times::Now() + left);
        // Passing through FINISH makes it the screen that closing the wheel returns to. The wait
        // at the end lets the buttons become live.
        C().ChangeState(State::FINISH, 0);
        C().ChangeState(State::WHEEL, 0);
        Seconds(0.7);
    }
    Kiv::Application::Screens::GameWheel& Wheel() { return *C().screens.wheel; }
    bool AnyButtonLive() {
        const auto& b = Wheel().buttons;
        return Live(b.close) || Live(b.action1) || Live(b.action2);
    }
};

}  // namespace

TEST(GameWheel, TheFreeSpinIsBackOnceTheStoredTimeIsReached) {
    struct Case {
        int32_t left;
        bool free;
    } cases[] = {{-100, true}, {0, true}, {1, false}, {3600, false}};
    // The limit itself counts as free: 0 left is free, 1 is not yet, and Open waits only 0.7 s of
    // that second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        WheelFixture f;
        f.Open(c.left);
        EXPECT_EQ(Kiv::Application::Screens::GameWheel::IsFreeSpin(), c.free);
        EXPECT_EQ(RewardFixture::Live(f.Wheel().buttons.action1), c.free);
        EXPECT_EQ(RewardFixture::Live(f.Wheel().buttons.action2), !c.free);
        EXPECT_EQ(f.Wheel().counter->states.create, !c.free);
    }
}

TEST(GameWheel, AFreeSpinLocksTheScreenPaysThePrizeThenOffersTheVideoSpin) {
    WheelFixture f;
    f.Open(0);
    // Giving the sectors one and the same prize makes the payout 40 wherever the disc stops.
    for (auto* sector : f.Wheel().wheel->elements) {
        sector->type = Type::CURRENCY;
        sector->parameter = 40;
    }
    ASSERT_TRUE(RewardFixture::Tap(f.Wheel().buttons.action1));
    const int32_t before = Kiv::Storage::GetInt("wheel.time", 0);
    f.Frames(12);
    EXPECT_EQ(Kiv::Storage::GetInt("wheel.time", 0), before);
    // The hour counts from 0.2 s after the tap (a sequence begun in a frame plays from the next).
    f.Frames(1);
    EXPECT_EQ(Kiv::Storage::GetInt("wheel.time", 0), Kiv::Times::Now() + 3600);
    // The samples fall about 1.2, 3.2 and 4.4 s after the tap; the screen must be locked at each,
    // and 0.3 s later the close button is live again.
    for (double wait : {1.0, 2.0, 1.2}) {
        f.Seconds(wait);
        EXPECT_FALSE(f.AnyButtonLive());
    }
    f.Seconds(0.3);
    EXPECT_TRUE(RewardFixture::Live(f.Wheel().buttons.close));
    EXPECT_FALSE(RewardFixture::Shown(f.Wheel().buttons.action1));
    // The gem popup credits half a second after it shows.
    f.Seconds(0.6);
    EXPECT_EQ(f.Gems(), 40);
    f.Seconds(3.7);
    EXPECT_TRUE(RewardFixture::Live(f.Wheel().buttons.action2));
    EXPECT_TRUE(f.Wheel().counter->states.create);
    ASSERT_TRUE(RewardFixture::Tap(f.Wheel().buttons.close));
    EXPECT_EQ(f.C().state, State::FINISH);
}

TEST(GameWheel, EverySectorCanComeUpAndPaysWhatItShows) {
    WheelFixture f;
    f.Open(0);
    Kiv::Application::Misc::DisplayWheel& wheel = *f.Wheel().wheel;
    for (int32_t i = 0; i < Kiv::Application::Misc::DisplayWheel::kSectors; ++i) {
        wheel.elements[static_cast<size_t>(i)]->type = Type::CURRENCY;
        wheel.elements[static_cast<size_t>(i)]->parameter = 1000 + i;
    }
    std::set<int32_t> seen;
    for (int spin = 0; spin < 60 && seen.size() < 8; ++spin) {
        int32_t won = -1;
        double angle = 0.0;
        // The callback writes to locals by reference, so it has to fire within this pass; the 5.1
        // s wait covers it. It reads the angle at once because the disc is back at 0 afterwards.
        wheel.OnAction([&](Type type, int32_t parameter) {
            EXPECT_EQ(type, Type::CURRENCY);
            won = parameter - 1000;
            angle = Kiv::Node_Rotation::GetRotationZ(wheel.background);
        });
        f.Seconds(5.1);
        ASSERT_GE(won, 0);
        // The sector paid is the one the disc stopped under the pointer, within the jitter.
        const double off = std::remainder(angle + 45.0 * won, 360.0);
        // Sectors are 45 degrees apart and the remainder folds the difference to within half a
        // turn: for sector 3 a disc at 230 gives 230 + 135 = 365, so 5 degrees off.
        EXPECT_LE(std::fabs(off), 10.01) << "sector " << won << " at " << angle;
        EXPECT_EQ(Kiv::Node_Rotation::GetRotationZ(wheel.background), 0.0f);  // back at rest
        seen.insert(won);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(GameWheel, SkinSectorsGrantASkinOrTurnIntoGemsWhenNoneIsLeft) {
    {
        WheelFixture f;
        f.Open(0);
        // The 80 is what the prize would pay in gems; while a locked skin is left, the skin comes
        // instead and the gems stay at 0.
        f.Wheel().OnWheelFinish(Type::PLATE, 80);
        EXPECT_TRUE(f.C().popups.unlock.random->IsShown());
        EXPECT_EQ(f.C().popups.unlock.random->type, Kiv::Application::Misc::Item::Type::PLATE);
        EXPECT_EQ(f.Gems(), 0);
    }
    WheelFixture f;
    f.OwnEverySkin();
    f.Open(0);
    for (auto* sector : f.Wheel().wheel->elements) {
        EXPECT_EQ(sector->type, Type::CURRENCY);
        EXPECT_TRUE(sector->states.currency->states.create);
        EXPECT_FALSE(sector->states.ball->states.create);
        EXPECT_FALSE(sector->states.plate->states.create);
    }
    // A prize drawn before the sector turned pays its gems too.
    f.Wheel().OnWheelFinish(Type::BALL, 100);
    EXPECT_FALSE(f.C().popups.unlock.random->IsShown());
    f.Seconds(0.6);
    EXPECT_EQ(f.Gems(), 100);
}

TEST(GameWheel, WithoutAVideoTheVideoSpinClosesTheScreen) {
    WheelFixture f;
    f.game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
    f.Open(1800);
    ASSERT_FALSE(AdsManager::Instance().IsReadyRewardedVideo());
    const int32_t until = Kiv::Storage::GetInt("wheel.time", 0);
    ASSERT_TRUE(RewardFixture::Tap(f.Wheel().buttons.action2));
    EXPECT_EQ(f.C().state, State::WHEEL);  // the button shakes first
    f.Seconds(0.5);
    EXPECT_EQ(f.C().state, State::FINISH);
    // No spin took place, so the wait for the free one must not start over.
    EXPECT_EQ(Kiv::Storage::GetInt("wheel.time", 0), until);
}

TEST(GameWheel, TheFreeSpinReturnsWhileShownWhenTheHourEnds) {
    WheelFixture f;
    f.Open(30);
    ASSERT_TRUE(RewardFixture::Live(f.Wheel().buttons.action2));
    // Half a minute passes on the wall clock in one call; the frames after it give the open screen
    // time to swap its buttons.
    f.game->GetClock().AdvanceWall(30.0);
    f.Seconds(1.5);
    EXPECT_TRUE(RewardFixture::Live(f.Wheel().buttons.action1));
    EXPECT_FALSE(RewardFixture::Shown(f.Wheel().buttons.action2));
    EXPECT_FALSE(f.Wheel().counter->states.create);
}
