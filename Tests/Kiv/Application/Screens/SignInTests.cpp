/*
 * Checks the daily reward calendar: when a day falls due, what it pays, and where the game goes
 * afterwards. Each test builds a Launch, which sets the clock, stores the time and day of the last
 * claim and lets the game decide whether to open the calendar. Tests then tap today's tile or the
 * double button and wait for payment, and sometimes move the wall clock on to reach the next day.
 * The streak lives in the stored time and day, so both are checked along with the screen.
 */
#include <gtest/gtest.h>

#include "Engine/Ads/AdTypes.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Misc/DisplayPromotionElement.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Services/AdsManager.h"
#include "Tests/Kiv/Application/RewardFixture.h"

using Kiv::Application::State;
using Tests::RewardFixture;
using Tile = Kiv::Application::Misc::DisplayPromotionElement;
using Item = Kiv::Application::Misc::Item;

namespace {

// The launch times in the tests are offsets from this midnight, not from the claim, which lies 60
// seconds later.
constexpr int64_t kClaimDay = RewardFixture::kMidnight;
// Stored after a claim on the claim day: one minute past its midnight.
constexpr int32_t kClaimed = static_cast<int32_t>(kClaimDay + 60);

// A launch at `clock` after the streak's last day `day` was begun at kClaimed.
struct Launch : RewardFixture {
    // The stored values have to be written before Until runs frames, so that the opening decision
    // sees them. The result of Until is ignored on purpose, because some launches must not show
    // the calendar.
    Launch(int64_t clock, int32_t day) : RewardFixture(clock) {
        Kiv::Storage::SetInt("promotion.time", kClaimed);
        Kiv::Storage::SetInt("promotion.index", day);
        Until(State::PROMOTION, 30);
        Seconds(0.1);
    }
    /// Waits for the rewarded video to load.
    void VideoLoaded() {
        // Gives up after 600 frames, ten seconds. The assertion that follows ends this helper
        // only, and the calling test runs on.
        for (int i = 0; i < 600 && !AdsManager::Instance().IsReadyRewardedVideo(); ++i) Frames(1);
        ASSERT_TRUE(AdsManager::Instance().IsReadyRewardedVideo());
    }
    Kiv::Application::Screens::SignIn& Calendar() { return *C().screens.promotion; }
    // Days count from 1 and the array from 0. The index is 0 when no reward is due, so this may be
    // called only while the calendar has a day to show.
    Tile* Today() { return Calendar().elements[static_cast<size_t>(Calendar().index - 1)]; }
    /// Claims today single and leaves through the close button once it has come.
    void ClaimAndClose() {
        ASSERT_TRUE(Tap(Today()));
        // The close button becomes usable between 3.8 and 3.9 s after the claim, so a shorter wait
        // would make the next tap fail.
        Seconds(4.0);
        ASSERT_TRUE(Tap(Calendar().buttons.close));
        Seconds(1.5);
    }
};

// The store counts one category at a time, so the two are added up; skins of any other category
// would not be included.
int32_t CountOwned(Launch& f, Item::Type type) {
    return f.C().controllers.store->GetItemsCount(type, Item::Category::CURRENCY, true) +
           f.C().controllers.store->GetItemsCount(type, Item::Category::FLAG, true);
}

}  // namespace

TEST(SignIn, TheDayRuleAtItsBoundaries) {
    // Gives the launch as seconds after the claim day's midnight, the day stored, whether a reward
    // is due and the day then shown. As the claim is dated 60 s in, kDay + 60 is exactly 86400 s
    // later and not yet due, while one second more is.
    struct Case {
        int64_t since;
        int32_t stored;
        bool due;
        int32_t day;
    } cases[] = {
        {RewardFixture::kDay + 30, 3, false, 0},         // 00:00:30 the next day
        {RewardFixture::kDay + 60, 3, false, 0},         // 00:01:00: exactly a day since
        {RewardFixture::kDay + 61, 3, true, 4},          // 00:01:01: the next streak day
        {RewardFixture::kDay + 61, 7, true, 1},          // after day 7 the streak starts again
        {2 * RewardFixture::kDay + 60, 5, true, 6},      // 172800 s: still the streak
        {2 * RewardFixture::kDay + 61, 5, true, 1},      // 172801 s: a whole day missed
        {9 * RewardFixture::kDay, 2, true, 1},
    };
    for (const Case& c : cases) {
        Launch f(kClaimDay + c.since, c.stored);
        SCOPED_TRACE(testing::Message() << c.since << " s after, stored day " << c.stored);
        EXPECT_EQ(f.C().state == State::PROMOTION, c.due);
        EXPECT_EQ(f.Calendar().index, c.day);
        // A launch that is not due must leave the stored day alone, although the calendar's own
        // index reads 0.
        EXPECT_EQ(Kiv::Storage::GetInt("promotion.index", 0), c.due ? c.day : c.stored);
        // A reward day begun is dated one minute past that day's midnight.
        const int64_t today = (kClaimDay + c.since) / RewardFixture::kDay * RewardFixture::kDay;
        // The division drops the time of day. A launch at kDay + 61 is therefore dated kDay + 60,
        // one second before it happened, which keeps the next reward from drifting later with each
        // visit.
        EXPECT_EQ(Kiv::Storage::GetInt("promotion.time", 0), c.due ? today + 60 : kClaimed);
    }
}

TEST(SignIn, TodaysTileAloneIsClaimableAndEarlierDaysAreComplete) {
    // An hour into the next day with day 3 stored makes day 4 current: tiles 1 to 3 are complete
    // and later ones normal, and only tile 4 reacts.
    Launch f(kClaimDay + RewardFixture::kDay + 3600, 3);
    ASSERT_EQ(f.C().state, State::PROMOTION);
    for (Tile* tile : f.Calendar().elements) {
        SCOPED_TRACE(tile->index);
        const Tile::State expected = tile->index < 4 ? Tile::State::COMPLETE
                                     : tile->index == 4 ? Tile::State::CURRENT : Tile::State::NORMAL;
        EXPECT_EQ(tile->GetState(), expected);
        EXPECT_EQ(RewardFixture::Live(tile), tile->index == 4);
    }
    // Nothing has been claimed yet, so there must be no way to leave.
    EXPECT_FALSE(RewardFixture::Shown(f.Calendar().buttons.close));
}

TEST(SignIn, EachDayPaysItsGemsAndTwiceAfterAWatchedVideo) {
    struct Case {
        int32_t day;
        bool doubled;
        int32_t gems;
    } cases[] = {{1, false, 50},  {2, false, 100}, {3, false, 150}, {4, false, 250}, {5, false, 350},
                 {6, false, 500}, {1, true, 100},  {4, true, 500},  {6, true, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << (c.doubled ? " doubled" : ""));
        // Storing the day before makes the wanted day current; a stored 0 leads to day 1.
        Launch f(kClaimDay + RewardFixture::kDay + 3600, c.day - 1);
        if (c.doubled) {
            f.VideoLoaded();
            ASSERT_TRUE(RewardFixture::Tap(f.Calendar().buttons.btnDouble));
            // Leaves time for the advert to play to its end before the doubled gems are credited.
            f.Seconds(6.0);
        } else {
            ASSERT_TRUE(RewardFixture::Tap(f.Today()));
        }
        f.Seconds(1.0);
        EXPECT_EQ(f.Gems(), c.gems);
        EXPECT_EQ(f.Today()->GetState(), Tile::State::COMPLETE);
        // Tap reports whether the tile accepted it, so false proves that the day is closed, after
        // a doubled claim as well.
        EXPECT_FALSE(RewardFixture::Tap(f.Today()));  // claimed once only
    }
}

TEST(SignIn, ALaunchOnTheCalendarHasTheDoubleVideoLoadedWithinASecond) {
    Launch f(kClaimDay + RewardFixture::kDay + 3600, 0);
    ASSERT_EQ(f.C().state, State::PROMOTION);
    f.Seconds(1.0);
    EXPECT_TRUE(f.game->GetAds().Status().rewardedLoaded);
}

TEST(SignIn, AnUnwatchedVideoLeavesTheDayToClaimSingle) {
    Launch f(kClaimDay + RewardFixture::kDay + 3600, 1);
    // The viewer closes the advert early: day 2 pays nothing for it, yet remains open for its
    // single 100 gems.
    f.game->GetAds().SetViewer(Engine::AdViewer::CLOSE);
    f.VideoLoaded();
    ASSERT_TRUE(RewardFixture::Tap(f.Calendar().buttons.btnDouble));
    f.Seconds(7.0);
    EXPECT_EQ(f.Gems(), 0);
    ASSERT_TRUE(RewardFixture::Tap(f.Today()));
    f.Seconds(1.0);
    EXPECT_EQ(f.Gems(), 100);
}

TEST(SignIn, DaySevenGrantsASkinWhileOneIsLeftElseItsGems) {
    {
        Launch f(kClaimDay + RewardFixture::kDay + 3600, 6);
        // Counted beforehand, because the test needs the increase and not a fixed number of balls.
        const int32_t balls = CountOwned(f, Item::Type::BALL);
        ASSERT_TRUE(RewardFixture::Tap(f.Today()));
        f.Seconds(1.5);
        EXPECT_TRUE(f.C().popups.unlock.random->IsShown());
        EXPECT_EQ(f.C().popups.unlock.random->type, Item::Type::BALL);
        EXPECT_EQ(CountOwned(f, Item::Type::BALL), balls + 1);
        // The skin replaces the gems, so the balance stays at 0.
        EXPECT_EQ(f.Gems(), 0);
        EXPECT_EQ(f.C().state, State::MENU);  // the calendar closed itself
    }
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "doubled" : "single");
        Launch f(kClaimDay + RewardFixture::kDay + 3600, 6);
        // With no skin left to give, the day falls back to gems: 1000 single and 2000 after the
        // video.
        f.OwnEverySkin();
        f.VideoLoaded();
        // The two buttons have different types, so one is cast to the common base to let the
        // conditional expression compile.
        ASSERT_TRUE(RewardFixture::Tap(doubled ? static_cast<Kiv::Entities::Button*>(f.Calendar().buttons.btnDouble) : f.Today()));
        f.Seconds(doubled ? 7.0 : 1.5);
        EXPECT_FALSE(f.C().popups.unlock.random->IsShown());
        EXPECT_EQ(f.Gems(), doubled ? 2000 : 1000);
        EXPECT_EQ(f.C().state, State::MENU);
    }
}

TEST(SignIn, OnlyTheCloseButtonLeadsOnAndItComesAfterTheClaim) {
    Launch f(kClaimDay + RewardFixture::kDay + 3600, 0);
    Kiv::Entities::Button* close = f.Calendar().buttons.close;
    // Half a minute without input shows that the calendar has no timeout of its own.
    f.Seconds(30.0);
    EXPECT_EQ(f.C().state, State::PROMOTION);
    EXPECT_FALSE(RewardFixture::Shown(close));
    ASSERT_TRUE(RewardFixture::Tap(f.Today()));
    f.Seconds(3.8);
    EXPECT_FALSE(RewardFixture::Live(close));
    f.Seconds(0.1);
    ASSERT_TRUE(RewardFixture::Tap(close));
    EXPECT_EQ(f.C().state, State::MENU);  // the program started on the calendar
}

TEST(SignIn, AfterALostRunTheCalendarLeadsToTheGameOverScreen) {
    Launch f(kClaimDay + RewardFixture::kDay + 3600, 0);
    f.ClaimAndClose();
    // From here on no rewarded video can load, so the second claim is made without one on offer.
    f.game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
    // The reward falls due again the next day, while a run is under way.
    f.game->GetClock().AdvanceWall(static_cast<double>(RewardFixture::kDay));
    // The first claim was dated 60 s after its midnight and the clock now stands a day later at
    // more than 3600 s, so over 86400 s have passed and the calendar is due when the run is lost.
    f.C().ChangeState(State::GAME, 0);
    f.C().ChangeState(State::LOSE, 0);
    ASSERT_TRUE(f.Until(State::PROMOTION, 60));
    f.Seconds(0.1);
    f.ClaimAndClose();
    // The calendar came up after LOSE, so closing it leads on to the result, whereas after a
    // launch it leads to the menu.
    EXPECT_EQ(f.C().state, State::FINISH);
}

TEST(SignIn, ACalendarStillOpenWhenTheNextDayFallsDueClosesItself) {
    Launch f(kClaimDay + RewardFixture::kDay + 3600, 2);
    ASSERT_EQ(f.C().state, State::PROMOTION);
    // Day 3 was dated 60 s after its midnight, so this is one second short of a full day. The
    // calendar must still be open half a second later and gone after one second more.
    f.game->GetClock().SetWallSeconds(kClaimDay + 2 * RewardFixture::kDay + 59);
    f.Seconds(0.5);
    EXPECT_EQ(f.C().state, State::PROMOTION);
    f.Seconds(1.0);
    EXPECT_EQ(f.C().state, State::MENU);
    f.Seconds(1.5);
    // The day left open counts as taken: the next showing goes on with the streak.
    f.C().ChangeState(State::PROMOTION, 0);
    // Day 3 was never claimed, yet the stored day had already moved to 3 when the calendar opened,
    // so 4 follows.
    EXPECT_EQ(f.Calendar().index, 4);
}

TEST(SignIn, ShownAgainTheSameDayItPaysNothingMoreAndCanBeLeft) {
    Launch f(kClaimDay + RewardFixture::kDay + 3600, 0);
    f.ClaimAndClose();
    f.C().ChangeState(State::PROMOTION, 0);
    f.Seconds(1.0);
    EXPECT_EQ(f.Today()->GetState(), Tile::State::COMPLETE);
    EXPECT_FALSE(RewardFixture::Shown(f.Calendar().buttons.btnDouble));
    // The first visit had to wait for the close button until after the claim; with the day already
    // complete it is there within a second.
    EXPECT_TRUE(RewardFixture::Tap(f.Calendar().buttons.close));
    EXPECT_EQ(f.Gems(), 50);
}
