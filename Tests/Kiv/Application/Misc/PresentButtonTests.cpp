/*
 * Runs the game-over present through its timed wait, its payout and the optional video that
 * follows. The wait lives in three stored integers: the step on the ladder, the second the wait
 * began and its length in seconds. The tests write those values or move the wall clock, open the
 * game-over screen so the button reads them, then check the button's state, the stored values and
 * the gems.
 */
#include <gtest/gtest.h>

#include "Kiv/Application/Misc/PresentButton.h"
#include "Kiv/Application/Popups/CurrencyPresent.h"
#include "Kiv/Application/Screens/GameOver.h"
#include "Scene/ButtonDirectory.h"
#include "Services/AdsManager.h"
#include "Tests/Kiv/Application/RewardFixture.h"

using Kiv::Application::State;
using Tests::RewardFixture;
using Present = Kiv::Application::Misc::PresentButton;

namespace {

struct PresentFixture : RewardFixture {
    PresentFixture() {
        // The button is looked up by name once the menu is reached. The cast is unchecked, so that
        // name must belong to a Present.
        Until(State::MENU);
        present = static_cast<Present*>(game->Buttons().Find("finish.present"));
    }
    void OpenGameOver() {
        C().ChangeState(State::FINISH, 0);
        Seconds(0.5);
    }
    // A key that was never written reads as 0, so an untouched store looks like the first step of
    // the ladder.
    int32_t Stored(const char* key) { return Kiv::Storage::GetInt(key, 0); }

    Present* present = nullptr;
};

}  // namespace

// Index 6 goes back to 1, not 0, so the five-minute step is met only once. Indexes outside 0 to 6
// give a zero wait and stay as they are.
TEST(PresentButton, EachStoredIndexStartsItsWaitOnTheLadder) {
    PresentFixture f;
    struct Case {
        int32_t index;
        int32_t minutes;
        int32_t next;
    } cases[] = {{0, 5, 1},  {1, 15, 2}, {2, 30, 3}, {3, 60, 4}, {4, 15, 5},
                 {5, 45, 6}, {6, 60, 1}, {7, 0, 7},  {-1, 0, -1}, {42, 0, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Kiv::Storage::SetInt("present.index", c.index);
        f.present->ChangeTime();
        EXPECT_EQ(f.Stored("present.time.elapsed"), c.minutes * 60);
        EXPECT_EQ(f.Stored("present.index"), c.next);
        EXPECT_EQ(f.Stored("present.time.current"), Kiv::Times::Now());
    }
}

TEST(PresentButton, TheFirstGameOverStartsFiveMinutesThatATapCannotShorten) {
    PresentFixture f;
    f.OpenGameOver();
    EXPECT_EQ(f.present->state, Present::State::NORMAL);
    EXPECT_EQ(f.Stored("present.index"), 1);
    EXPECT_EQ(f.Stored("present.time.elapsed"), 300);
    // The start second is kept to show that an early tap neither restarts the wait nor moves the
    // ladder, which would have stored index 2.
    const int32_t began = f.Stored("present.time.current");
    EXPECT_TRUE(RewardFixture::Tap(f.present));
    f.Seconds(1.0);
    EXPECT_EQ(f.present->state, Present::State::NORMAL);
    EXPECT_EQ(f.Stored("present.time.current"), began);
    EXPECT_EQ(f.Stored("present.index"), 1);
    EXPECT_EQ(f.Gems(), 0);
    EXPECT_FALSE(f.C().popups.currency.present->IsShown());
}

TEST(PresentButton, ReadyOnceTheWaitHasPassedThenOpeningPaysAndStartsTheNextWait) {
    PresentFixture f;
    f.OpenGameOver();
    const int64_t began = f.Stored("present.time.current");
    // The comparison is strict: with a wait of 300, the present is still closed at 300 seconds and
    // opens at 301.
    f.game->GetClock().SetWallSeconds(began + 300);
    f.Seconds(0.5);
    EXPECT_EQ(f.present->state, Present::State::NORMAL);  // the last second of the wait
    f.game->GetClock().SetWallSeconds(began + 301);
    f.Seconds(0.1);
    ASSERT_EQ(f.present->state, Present::State::ACTIVE);
    ASSERT_TRUE(RewardFixture::Tap(f.present));
    EXPECT_EQ(f.present->state, Present::State::NORMAL);
    // The tap consumed stored index 1: 15 minutes, stored as 900 seconds, and the index moves to
    // 2.
    EXPECT_EQ(f.Stored("present.index"), 2);
    EXPECT_EQ(f.Stored("present.time.elapsed"), 900);
    EXPECT_EQ(f.Stored("present.time.current"), Kiv::Times::Now());
    f.Seconds(0.4);
    EXPECT_EQ(f.Gems(), 0);  // the popup's gems land half a second in
    f.Seconds(0.2);
    EXPECT_EQ(f.Gems(), 50);
}

TEST(PresentButton, AWaitThatEndedWhileTheProgramWasClosedShowsThePresentReady) {
    PresentFixture f;
    Kiv::Storage::SetInt("present.index", 3);
    // The wait began 2000 seconds ago and lasts 1800, so it ended 200 seconds before the screen
    // opens. The index stays at 3 because opening the screen must not start another wait while a
    // present is ready.
    Kiv::Storage::SetInt("present.time.current", Kiv::Times::Now() - 2000);
    Kiv::Storage::SetInt("present.time.elapsed", 1800);
    f.OpenGameOver();
    EXPECT_EQ(f.present->state, Present::State::ACTIVE);
    EXPECT_EQ(f.Stored("present.index"), 3);
}

TEST(PresentButton, TheReadyBeatsVibrateOnlyOnTheGameOverScreen) {
    PresentFixture f;
    Kiv::Storage::SetInt("states.vibration", 1);
    Kiv::Storage::SetInt("present.time.current", Kiv::Times::Now() - 400);
    Kiv::Storage::SetInt("present.time.elapsed", 300);
    f.OpenGameOver();
    ASSERT_EQ(f.present->state, Present::State::ACTIVE);
    const int64_t before = f.game->GetVibrator().Count();
    f.Seconds(3.0);
    EXPECT_GT(f.game->GetVibrator().Count(), before);
    // The wheel opens over the game-over screen: the present still beats, silently.
    f.C().ChangeState(State::WHEEL, 0);
    f.Seconds(0.5);
    // The baseline is taken half a second after the switch, so a beat from the change itself is
    // not counted. The six seconds that follow are twice the span that gave at least one vibration
    // above.
    const int64_t covered = f.game->GetVibrator().Count();
    f.Seconds(6.0);
    EXPECT_EQ(f.game->GetVibrator().Count(), covered);
}

TEST(PresentButton, ShownAgainTheReadyPresentStillCallsForAttention) {
    PresentFixture f;
    Kiv::Storage::SetInt("states.vibration", 1);
    Kiv::Storage::SetInt("present.time.current", Kiv::Times::Now() - 400);
    Kiv::Storage::SetInt("present.time.elapsed", 300);
    f.OpenGameOver();
    Kiv::Application::Screens::GameOver& screen = *f.C().screens.finish;
    screen.Hide();
    f.Seconds(1.0);
    screen.Show();
    // Read after the screen returns, so only beats made since then can satisfy the check.
    const int64_t before = f.game->GetVibrator().Count();
    f.Seconds(3.0);
    EXPECT_GT(f.game->GetVibrator().Count(), before);
}

TEST(PresentButton, AWatchedVideoPaysTheSecondFiftyAndThePopupClosesItself) {
    PresentFixture f;
    Kiv::Storage::SetInt("present.time.current", Kiv::Times::Now() - 400);
    Kiv::Storage::SetInt("present.time.elapsed", 300);
    f.OpenGameOver();
    // Gives the rewarded video up to 600 frames to load before the popup opens; the limit keeps
    // the test from hanging.
    for (int i = 0; i < 600 && !AdsManager::Instance().IsReadyRewardedVideo(); ++i) f.Frames(1);
    ASSERT_TRUE(RewardFixture::Tap(f.present));
    Kiv::Application::Popups::CurrencyPresent& popup = *f.C().popups.currency.present;
    // The video button becomes live between 1.9 and 2.2 seconds after the present is opened.
    f.Seconds(1.9);
    EXPECT_FALSE(RewardFixture::Live(popup.buttons.action));
    f.Seconds(0.3);
    ASSERT_TRUE(RewardFixture::Tap(popup.buttons.action));
    f.Seconds(6.0);  // the video
    EXPECT_EQ(popup.type, Kiv::Application::Popups::CurrencyPresent::Type::SECOND);
    // The opening's 50 gems plus the video's 50.
    EXPECT_EQ(f.Gems(), 100);
    EXPECT_FALSE(RewardFixture::Shown(popup.buttons.action));
    f.Seconds(3.0);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(f.Gems(), 100);
}
