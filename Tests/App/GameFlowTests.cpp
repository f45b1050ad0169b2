/*
 * Drives the game's state machine directly through ChangeState and checks what each transition
 * does to the state, the world, the counters and the popups. Each test builds its own AppFixture
 * and first waits for MENU, then runs frames wherever a transition needs time to play out. Values
 * such as score, level or revive count are written into the live counter just before the
 * transition that reads them, so a test can reach a rule's boundary without playing up to it.
 */
#include <gtest/gtest.h>

#include "Engine/Ads/AdTypes.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Application/Popups/Pause.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Application/Screens/GameOver.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Screens/GameWheel.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Kiv/Application/Screens/Store.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Platform/Application.h"
#include "Kiv/Pool.h"
#include "Support/AppFixture.h"

using Kiv::Application::State;
using Tests::AppFixture;
using Item = Kiv::Application::Misc::Item;
using Mission = Kiv::Application::Misc::Mission;

namespace {

// From the home screen into a run, then lose it with `score` points.
void LoseWithScore(AppFixture& f, int32_t score) {
    f.C().ChangeState(State::GAME, 0);
    // Set after the change to GAME, because entering a run starts the score from zero. No frame
    // passes before LOSE, so the run ends with exactly this score.
    f.C().counter->values.score.current = score;
    f.C().ChangeState(State::LOSE, 0);
    // Time for the game-over flow to move on from LOSE to whatever follows it.
    f.Frames(30);
}

}  // namespace

TEST(GameFlow, GoingBackTwiceAlternatesAndRepeatedRequestsDoNothing) {
    AppFixture f;
    ASSERT_TRUE(f.Until(State::MENU));
    f.C().ChangeState(State::STORE, 0);
    // Asking for NONE means going back: state and p trade places. From MENU to STORE p is MENU;
    // the first NONE gives MENU with p STORE, the second gives STORE again.
    f.C().ChangeState(State::NONE, 0);
    EXPECT_EQ(f.C().state, State::MENU);
    EXPECT_EQ(f.C().p, State::STORE);
    f.C().ChangeState(State::NONE, 0);
    EXPECT_EQ(f.C().state, State::STORE);

    f.C().ChangeState(State::MENU, 0);
    f.C().ChangeState(State::GAME, 0);
    const int colour = f.C().environment->colorIndex;
    // Had this repeated request been carried out, p would now be GAME and the colour might have
    // moved on.
    f.C().ChangeState(State::GAME, 0);
    EXPECT_EQ(f.C().p, State::MENU);
    EXPECT_EQ(f.C().environment->colorIndex, colour);
}

TEST(GameFlow, TheWorldIsRebuiltOnlyAfterARunOrOnFirstVisit) {
    AppFixture f;
    ASSERT_TRUE(f.Until(State::MENU));
    // A world reset changes colorIndex, so an unchanged value is the sign that no rebuild took
    // place.
    const int first = f.C().environment->colorIndex;
    EXPECT_EQ(first, 1);  // the first MENU (from NONE) resets the world once
    f.C().ChangeState(State::MORE, 0);
    f.C().ChangeState(State::MENU, 0);
    EXPECT_EQ(f.C().environment->colorIndex, first);
    f.C().ChangeState(State::GAME, 0);
    EXPECT_EQ(f.C().environment->colorIndex, first);  // from MENU: no reset
    f.C().ChangeState(State::FINISH, 0);
    f.C().ChangeState(State::GAME, 0);  // a restart
    EXPECT_NE(f.C().environment->colorIndex, first);
}

TEST(GameFlow, PauseOnlyInAGameAndOnce) {
    AppFixture f;
    ASSERT_TRUE(f.Until(State::MENU));
    f.game->GetScene().BroadcastAppPause(true);
    EXPECT_FALSE(f.C().IsPause());
    f.C().ChangeState(State::GAME, 0);
    f.game->GetScene().BroadcastAppPause(true);
    // Coming back to the foreground does not lift the pause; the popup stays up.
    f.game->GetScene().BroadcastAppPause(false);
    EXPECT_TRUE(f.C().IsPause());
    EXPECT_TRUE(f.C().popups.pause->IsShown());
    const int32_t score = f.C().counter->values.score.current;
    f.Frames(10);
    EXPECT_EQ(f.C().counter->values.score.current, score);  // nothing is driven while paused
    // The pause is still on here. In the test above the same step from FINISH to GAME rebuilds the
    // world, and here the colour must stay.
    f.C().ChangeState(State::FINISH, 0);
    const int colour = f.C().environment->colorIndex;
    f.C().ChangeState(State::GAME, 0);  // while paused: the state changes, nothing is prepared
    EXPECT_EQ(f.C().state, State::GAME);
    EXPECT_EQ(f.C().environment->colorIndex, colour);
}

TEST(GameFlow, ReviveIsOfferedOnlyWhenEveryConditionHolds) {
    // The first row meets every condition at its limit: a score of 200 is enough where 199 is not,
    // and 2 earlier revives are allowed where 3 are not. Each later row breaks a single condition
    // and keeps the others met.
    struct Case {
        const char* what;
        int32_t score;
        int32_t revives;
        bool videoReady;
        bool missionComplete;
        State expected;
    } cases[] = {
        {"all conditions", 200, 2, true, false, State::REVIVE},
        {"score 199", 199, 0, true, false, State::FINISH},
        {"three revives", 500, 3, true, false, State::FINISH},
        {"no video", 500, 0, false, false, State::FINISH},
        {"mission complete", 500, 0, true, true, State::LOSE},  // its reward popup opens instead
    };
    for (const Case& c : cases) {
        AppFixture f;
        // Set before the first frames run, so that no rewarded video is already loaded when the
        // run is lost.
        if (!c.videoReady) f.game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
        ASSERT_TRUE(f.Until(State::MENU)) << c.what;
        f.Frames(60);  // adverts load
        f.C().ChangeState(State::GAME, 0);
        // resetTime holds the number of revives used, not a time.
        f.C().counter->resetTime = c.revives;
        if (c.missionComplete) f.C().controllers.mission->GetCurrentMission()->state = Mission::State::COMPLETE;
        f.C().counter->values.score.current = c.score;
        f.C().ChangeState(State::LOSE, 0);
        f.Frames(30);
        EXPECT_EQ(f.C().state, c.expected) << c.what;
        if (c.missionComplete) {
            EXPECT_TRUE(f.C().popups.currency.mission->IsShown()) << c.what;
        }
    }
}

TEST(GameFlow, NewBallOfferAtMostEveryTwoMinutes) {
    AppFixture f;
    ASSERT_TRUE(f.Until(State::MENU));
    f.C().counter->values.newBallNotifyTime = 0.0f;  // the first two minutes have passed
    LoseWithScore(f, 10);
    ASSERT_EQ(f.C().state, State::FINISH);
    EXPECT_TRUE(f.C().popups.unlock.newBall->IsShown());
    // The offer sets the next allowed moment to now plus 120 seconds. The tolerance of one second
    // covers the frames run since it was set.
    EXPECT_NEAR(f.C().counter->values.newBallNotifyTime, Kiv::Platform::Application::Time() + 120.0f, 1.0f);
    f.C().popups.unlock.newBall->OnClose();
    f.Frames(240);  // the interstitial that follows plays to its end
    EXPECT_TRUE(f.C().screens.finish->IsShown());

    f.C().ChangeState(State::GAME, 0);
    LoseWithScore(f, 10);
    // Only a few seconds of game time have passed since the first offer, far less than the two
    // minutes.
    EXPECT_FALSE(f.C().popups.unlock.newBall->IsShown());
    f.Frames(30);
    // The run may have completed the mission (its second game): its reward comes before the panel.
    EXPECT_TRUE(f.C().screens.finish->IsShown() || f.C().popups.currency.mission->IsShown());
}

TEST(GameFlow, WinRewardsByLevel) {
    // A win adds one to the level before the rewards are chosen. The expected plates fit 2001 +
    // level % 24: level 3 gives 2004, 10 gives 2011, 24 wraps round to 2001 and 25 gives 2002.
    struct Case {
        int32_t levelBefore;
        bool indexPopup;
        bool newBallPopup;
        int32_t plate;
    } cases[] = {{2, true, false, 2004}, {9, false, true, 2011}, {23, false, false, 2001}, {24, false, false, 2002}};
    for (const Case& c : cases) {
        AppFixture f;
        ASSERT_TRUE(f.Until(State::MENU));
        f.C().ChangeState(State::GAME, 0);
        f.C().counter->values.level = c.levelBefore;
        f.C().ChangeState(State::GAMEWIN, 0);
        f.Frames(30);
        const int32_t level = c.levelBefore + 1;
        EXPECT_EQ(f.C().counter->values.level, level);
        EXPECT_EQ(f.C().popups.unlock.index->IsShown(), c.indexPopup) << level;
        EXPECT_EQ(f.C().popups.unlock.newBall->IsShown(), c.newBallPopup) << level;
        if (c.indexPopup) {
            // Winning from level 2 leads to level 3, whose ball is 3 + 2001 = 2004; it is
            // selected, not merely unlocked.
            EXPECT_EQ(f.C().controllers.store->GetItemByIndex(Item::Type::BALL, level + 2001)->state,
                      Item::State::SELECTED);
        }
        EXPECT_EQ(f.C().controllers.store->GetCurrentIndex(Item::Type::PLATE), c.plate) << level;
        // With no popup in the way, the flow goes straight on to FINISH.
        if (!c.indexPopup && !c.newBallPopup) {
            EXPECT_EQ(f.C().state, State::FINISH) << level;
        }
    }
}

TEST(GameFlow, TheGemCountIsWrittenAtLaunch) {
    AppFixture f;
    ASSERT_TRUE(f.Until(State::MENU));
    EXPECT_EQ(f.C().counter->texts.currency->components.text->text, "0");
}

// Every way into a run starts it afresh: nothing left on screen but the game, the score at
// zero, the ball at the start, and a world of the usual size, even after a run that went far.
TEST(GameFlow, EveryWayIntoAGameStartsFromAFreshWorld) {
    // Adds up the elements in all the world's pools, a measure of how much track is standing.
    const auto worldSize = [](AppFixture& f) {
        int32_t count = 0;
        for (const Kiv::Pool* pool : f.C().elements->WorldPools()) count += pool->Count();
        return count;
    };
    // An ordinary run from the menu sets the yardstick, taken once after 1 frame and again after
    // 121.
    AppFixture reference;
    ASSERT_TRUE(reference.Until(State::MENU));
    reference.C().ChangeState(State::GAME, 0);
    reference.Frames(1);
    const int32_t usual = worldSize(reference);
    reference.Frames(120);
    const int32_t usualLater = worldSize(reference);
    reference.game.reset();

    for (State before : {State::PROMOTION, State::FINISH, State::LOSE, State::STORE, State::WHEEL}) {
        AppFixture f;
        // Without an interstitial to play, the game-over flow is not held up by an advert.
        f.game->GetAds().SetFill(Engine::AdFormat::INTERSTITIAL, Engine::AdFill::NONE);
        ASSERT_TRUE(f.Until(State::MENU));
        f.C().ChangeState(State::GAME, 0);
        f.Frames(200);
        // As far down the track as a long endless run gets.
        Kiv::Node_Position::SetPosition(f.C().cameras.parent, 0.0, -40000.0, 20000.0);
        f.C().counter->values.score.current = 9000;
        f.C().ChangeState(before, 0);
        f.Frames(before == State::LOSE ? 1 : 30);  // from LOSE: before its game-over flow begins
        f.C().ChangeState(State::GAME, 0);
        f.Frames(1);
        const std::string name(Kiv::Application::StateName(before));
        // Half as much again is allowed, in whole numbers: a usual count of 41 permits 41 + 20 =
        // 61. Track left over from the far run would push the count beyond that.
        EXPECT_LE(worldSize(f), usual + usual / 2) << name << ": usually " << usual;
        // Below 10 and not exactly 0, since one frame of the new run has already been played.
        EXPECT_LT(f.C().counter->values.score.current, 10) << name;
        EXPECT_EQ(f.C().screens.game->IsShown(), true) << name;
        f.Frames(60);  // the covering screens play their exits
        for (const Kiv::Panel* screen : {static_cast<Kiv::Panel*>(f.C().screens.promotion),
                                         static_cast<Kiv::Panel*>(f.C().screens.finish),
                                         static_cast<Kiv::Panel*>(f.C().screens.store),
                                         static_cast<Kiv::Panel*>(f.C().screens.wheel)})
            EXPECT_FALSE(screen->IsShown()) << name << ": " << screen->gameObject->name;
        // 1 + 60 + 60 = 121 frames into the run, the same point at which usualLater was taken.
        // Changing one of these waits means changing the reference run too.
        f.Frames(60);
        EXPECT_EQ(f.C().state, State::GAME) << name;
        EXPECT_LE(worldSize(f), usualLater + usualLater / 2) << name << ": usually " << usualLater;
    }
}
