/*
 * Plays complete games up to the result and revive screens and checks what those screens offer,
 * charge and pay. A test sets gems, wheel, missions or advert behaviour, reaches the result screen
 * through Arrive or loses a run through LoseRun, then often calls a button's handler directly.
 * Frames must pass between the steps, because adverts, popups and buttons need time to finish; 60
 * frames count as one second. Balance, mission and store state live in the one running game, so a
 * fixture built inside a loop isolates the cases, while a fixture built outside it carries state
 * from case to case.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Ads/AdTypes.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Entities/Character.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Misc/DisplayMissions.h"
#include "Kiv/Application/Misc/DisplayMissionsProgress.h"
#include "Kiv/Node_Progress.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Application/Screens/GameOver.h"
#include "Kiv/Application/Screens/GameRevive.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Support/AppFixture.h"

using Kiv::Application::State;
using Tests::AppFixture;
using Item = Kiv::Application::Misc::Item;
using Mission = Kiv::Application::Misc::Mission;
using Offer = Kiv::Application::Screens::GameOver::Offer;

namespace {

// The whole game on the home screen, adverts loaded, no interstitials, the wheel not ready.
class ResultFixture : public AppFixture {
public:
    // Checks with EXPECT, because GoogleTest's fatal assertions return from the function and so
    // cannot be used in a constructor. A game that misses the menu is therefore recorded as a
    // failure while the test body still runs.
    ResultFixture() {
        game->GetAds().SetFill(Engine::AdFormat::INTERSTITIAL, Engine::AdFill::NONE);
        EXPECT_TRUE(Until(State::MENU));
        Frames(60);  // the rewarded video loads
        SetWheelReady(false);
    }

    Kiv::Application::Screens::GameOver& Finish() { return *C().screens.finish; }
    Kiv::Application::Screens::GameRevive& Revive() { return *C().screens.revive; }

    // Readiness is a stored time compared with the clock: 0 lies in the past, and now plus 3600
    // seconds keeps the wheel waiting for an hour, longer than these tests play.
    void SetWheelReady(bool ready) { Kiv::Storage::SetInt("wheel.time", ready ? 0 : Kiv::Times::Now() + 3600); }
    // Writes the balance directly, so no popup or credit animation runs and the value holds at
    // once.
    void SetGems(int32_t gems) { C().counter->values.currency = gems; }

    /// The result screen reached from `previous` (LOSE: after a lost run); returns its offer.
    Offer Arrive(State previous) {
        // A screen still up from an earlier arrival is hidden first and given half a second to
        // leave, so that each arrival is a fresh showing with a newly chosen offer.
        if (Finish().IsShown()) {
            Finish().Hide();
            Frames(30);
        }
        // The state is assigned without a transition, so the game does not act out `previous`; it
        // merely comes from there when ChangeState runs.
        C().state = previous;
        C().ChangeState(State::FINISH, 0);
        Frames(5);
        EXPECT_TRUE(Finish().IsShown());
        return Finish().offer;
    }

    /// A run lost with `score` points; with a revive offer (score 200 or more) the state stays
    /// REVIVE.
    void LoseRun(int32_t score) {
        C().ChangeState(State::GAME, 0);
        Frames(10);
        C().counter->values.score.current = score;
        C().ChangeState(State::LOSE, 0);
        // Stops at the first frame outside LOSE, so callers can count their timings from there.
        // After 30 frames it gives up silently, which is why callers assert the state they need.
        for (int i = 0; i < 30 && C().state == State::LOSE; ++i) Frames(1);
    }

    // Looks at the node's create flag only and dereferences the pointer, so the button must not be
    // null.
    static bool Shown(const Kiv::Entities::Button* button) { return button->states.create; }
};

}  // namespace

TEST(ResultScreens, VideoOfferEveryThirdScreenAfterARunOnly) {
    ResultFixture f;
    // With no gems and the wheel not ready, RATE is what remains whenever the video is not due,
    // which makes the expected column unambiguous.
    f.SetGems(0);
    // The rows form one sequence and their order matters, since the count runs on between them.
    // After the VIDEO in row five the count starts again: LOSE is one, WHEEL adds nothing, LOSE is
    // two and the last LOSE is three, which brings VIDEO.
    struct Step {
        State previous;
        Offer expected;
    } steps[] = {
        {State::LOSE, Offer::RATE},    {State::GAME, Offer::RATE},   {State::STORE, Offer::RATE},
        {State::GAMEWIN, Offer::RATE}, {State::REVIVE, Offer::VIDEO}, {State::LOSE, Offer::RATE},
        {State::WHEEL, Offer::RATE},   {State::LOSE, Offer::RATE},    {State::LOSE, Offer::VIDEO},
    };
    int i = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(f.Arrive(step.previous), step.expected) << "step " << i;
        // The offer value alone would not prove that the player sees it, so the matching button is
        // checked as well.
        const auto* shown = f.Finish().OfferButton(step.expected);
        EXPECT_TRUE(ResultFixture::Shown(shown)) << "step " << i;
        ++i;
    }
}

TEST(ResultScreens, OfferWithoutTheVideoByGemsAndWheel) {
    // Each row lists the full set of offers possible in that situation. A ready wheel displaces
    // RATE altogether, whereas affordable skins share the place with it.
    struct Case {
        const char* what;
        int32_t gems;
        bool wheelReady;
        std::set<Offer> allowed;
    } cases[] = {
        {"nothing affordable, wheel spent", 0, false, {Offer::RATE}},
        {"nothing affordable, wheel ready", 0, true, {Offer::WHEEL}},
        {"every skin affordable", 1000000, false, {Offer::UNLOCK1, Offer::UNLOCK2, Offer::RATE}},
    };
    for (const Case& c : cases) {
        ResultFixture f;
        f.SetGems(c.gems);
        f.SetWheelReady(c.wheelReady);
        // Comparing sets tests both directions: an offer outside the row fails, and so does an
        // allowed one that never turns up. The arrivals must be numerous enough for all three
        // offers of the last row to appear.
        std::set<Offer> seen;
        // Returns from the store never count towards the video offer.
        for (int i = 0; i < 24; ++i) seen.insert(f.Arrive(State::STORE));
        EXPECT_EQ(seen, c.allowed) << c.what;
    }
}

TEST(ResultScreens, RestartLabelByGameTypeAndWin) {
    // NEXT needs both a NORMAL game and a win; an ENDLESS win still reads RESTART.
    struct Case {
        Kiv::Application::GameType type;
        bool won;
        const char* label;
    } cases[] = {
        {Kiv::Application::GameType::NORMAL, false, "RESTART"},
        {Kiv::Application::GameType::NORMAL, true, "NEXT"},
        {Kiv::Application::GameType::ENDLESS, true, "RESTART"},
    };
    ResultFixture f;
    for (const Case& c : cases) {
        f.C().counter->gameType = c.type;
        f.C().counter->isGameWin = c.won;
        // Type and win flag are set before the arrival, which hides the screen and shows it again,
        // so one fixture can serve all the rows.
        f.Arrive(State::STORE);
        EXPECT_EQ(f.Finish().texts.btnRestart->parameter, c.label);
    }
}

TEST(ResultScreens, VideoOfferPaysFiftyOnceOrShakes) {
    for (bool watched : {true, false}) {
        ResultFixture f;
        f.SetGems(10);
        if (!watched) f.game->GetAds().SetViewer(Engine::AdViewer::CLOSE);
        // Three lost runs in a row make the video offer due on the third screen.
        for (int i = 0; i < 3; ++i) f.Arrive(State::LOSE);
        ASSERT_EQ(f.Finish().offer, Offer::VIDEO);
        f.Frames(60);
        f.Finish().OnVideo();
        f.Frames(900);  // the advert plays, the gem popup bursts and closes
        const auto& b = f.Finish().buttons;
        // A watched advert turns 10 gems into 60, and one closed early leaves 10. After payment
        // the rate button takes the video's place, so the reward cannot be fetched twice; after a
        // refusal the video button stays for another try.
        EXPECT_EQ(f.C().counter->values.currency, watched ? 60 : 10) << watched;
        EXPECT_EQ(ResultFixture::Shown(b.video), !watched) << watched;
        EXPECT_EQ(ResultFixture::Shown(b.rate), watched) << watched;
    }
}

TEST(ResultScreens, GemPopupCreditsOnceHalfASecondInAndClosesItself) {
    ResultFixture f;
    f.SetGems(0);
    auto& popup = *f.C().popups.currency.promotion;
    popup.Show(50);
    popup.Show(100);  // already shown, before the burst: only the amount changes
    // Brackets the credit: 28 frames are 0.47 s and must show nothing, 32 frames are 0.53 s and
    // must show the amount. The result is 100 and not 150, because the second Show replaces the
    // amount of the first.
    f.Frames(28);
    EXPECT_EQ(f.C().counter->values.currency, 0);
    f.Frames(4);
    EXPECT_EQ(f.C().counter->values.currency, 100);
    f.Frames(80);
    EXPECT_TRUE(popup.IsShown());  // closing: the exit plays from 2 s on
    // By now 152 frames, about 2.5 s, have passed without any call to close the popup. The balance
    // is read once more to prove that leaving does not credit again.
    f.Frames(40);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(f.C().counter->values.currency, 100);
}

TEST(ResultScreens, LevelRewardOfferPaysWithGemsFromTwoHundred) {
    // 199 and 200 sit on either side of the price: 199 gets the video button, while 200 gets the
    // coin button and is spent down to 0. 5000 ends at 4800.
    struct Case {
        int32_t gems;
        bool coin;
    } cases[] = {{199, false}, {200, true}, {5000, true}};
    for (const Case& c : cases) {
        ResultFixture f;
        f.SetGems(c.gems);
        auto& offer = *f.C().popups.unlock.newBall;
        int closed = 0;
        // Names the ball by its index and passes a callback that must run once, after the whole
        // exchange has closed.
        offer.Show(Item::Type::BALL, 2010, [&closed] { ++closed; });
        f.Frames(90);
        EXPECT_EQ(ResultFixture::Shown(offer.buttons.btnCoin), c.coin) << c.gems;
        EXPECT_EQ(ResultFixture::Shown(offer.buttons.btnVideo), !c.coin) << c.gems;
        // Called even when the coin button is absent, so the handler itself has to refuse: with
        // 199 gems the balance, the ball and the index popup must all stay as they were.
        offer.OnCoin();
        const Item* ball = f.C().controllers.store->GetItemByIndex(Item::Type::BALL, 2010);
        EXPECT_EQ(f.C().counter->values.currency, c.coin ? c.gems - 200 : c.gems) << c.gems;
        EXPECT_EQ(ball->state == Item::State::SELECTED, c.coin) << c.gems;
        EXPECT_EQ(f.C().popups.unlock.index->IsShown(), c.coin) << c.gems;
        if (c.coin) {
            f.Frames(90);
            // Closing the popup on top also closes the offer beneath it; nothing here closes the
            // offer itself.
            f.C().popups.unlock.index->OnClose();
            f.Frames(90);  // both popups close, the flow goes on once
            EXPECT_FALSE(offer.IsShown());
            EXPECT_EQ(closed, 1);
        }
    }
}

TEST(ResultScreens, PeriodicNewBallOfferIsVideoOnlyAndAFailedVideoLeavesItOpen) {
    ResultFixture f;
    f.SetGems(5000);
    f.game->GetAds().SetViewer(Engine::AdViewer::CLOSE);
    auto& offer = *f.C().popups.unlock.newBall;
    // Without an index the popup picks the ball on its own, and the coin button stays away
    // although 5000 gems would cover the price of 200.
    offer.Show(Item::Type::BALL, [] {});
    f.Frames(90);
    EXPECT_FALSE(ResultFixture::Shown(offer.buttons.btnCoin));
    EXPECT_TRUE(ResultFixture::Shown(offer.buttons.btnVideo));
    // Kept from before the video, so that the final check looks at the very ball that was offered.
    const int32_t index = offer.index;
    offer.OnVideo();
    f.Frames(600);
    EXPECT_TRUE(offer.IsShown());
    EXPECT_FALSE(f.C().popups.unlock.index->IsShown());
    EXPECT_EQ(f.C().controllers.store->GetItemByIndex(Item::Type::BALL, index)->state, Item::State::LOCKED);
    EXPECT_EQ(f.C().counter->values.currency, 5000);
}

TEST(ResultScreens, RandomSkinFromTheResultScreenCostsItsOwnPriceAndGivesWayToRating) {
    ResultFixture f;
    f.SetGems(1000000);
    f.Arrive(State::STORE);
    f.Frames(60);
    // Called whichever offer is showing, since a million gems may bring UNLOCK1, UNLOCK2 or RATE.
    f.Finish().OnUnlock2();
    auto& popup = *f.C().popups.unlock.random;
    ASSERT_TRUE(popup.IsShown());
    const Item* plate = f.C().controllers.store->GetItemByIndex(Item::Type::PLATE, popup.index);
    // The charge is compared with the price of the plate actually drawn, because the draw, and
    // with it the cost, is not known in advance.
    EXPECT_EQ(f.C().counter->values.currency, 1000000 - plate->price);
    EXPECT_EQ(plate->state, Item::State::SELECTED);
    // Read before the popup closes, because closing may change the offer. The button checks below
    // apply only if an unlock was on show.
    const bool offeredUnlock = f.Finish().offer == Offer::UNLOCK1 || f.Finish().offer == Offer::UNLOCK2;
    f.Frames(90);
    popup.OnClose();
    f.Frames(90);
    if (offeredUnlock) {
        EXPECT_FALSE(ResultFixture::Shown(f.Finish().buttons.unlock1));
        EXPECT_FALSE(ResultFixture::Shown(f.Finish().buttons.unlock2));
        EXPECT_TRUE(ResultFixture::Shown(f.Finish().buttons.rate));
    }
}

TEST(ResultScreens, ReviveOfferTimings) {
    ResultFixture f;
    f.C().ChangeGameType(Kiv::Application::GameType::ENDLESS);
    // 500 points lie above the 200 needed for a revive offer. LoseRun returns as soon as REVIVE is
    // reached, so the frame counts below start there.
    f.LoseRun(500);
    ASSERT_EQ(f.C().state, State::REVIVE);
    auto* close = f.Revive().buttons.close;
    f.Frames(150);  // 2.5 s
    EXPECT_FALSE(close->IsInteractable());
    f.Frames(10);  // 2.67 s
    EXPECT_TRUE(close->IsInteractable());
    f.Frames(110);  // 4.5 s: the ring still runs
    EXPECT_EQ(f.C().state, State::REVIVE);
    f.Frames(10);  // 4.67 s: the offer has closed itself and is on its way out
    EXPECT_EQ(f.C().state, State::REVIVE);
    // The state is still REVIVE during the way out, so the locked close button is what shows that
    // the offer has ended.
    EXPECT_FALSE(close->IsInteractable());
    f.Frames(20);  // 0.3 s after closing the result follows
    EXPECT_EQ(f.C().state, State::FINISH);
    EXPECT_EQ(f.C().p, State::REVIVE);
}

TEST(ResultScreens, WatchedReviveContinuesTheRunAndARefusedOneEndsIt) {
    for (bool watched : {true, false}) {
        ResultFixture f;
        f.game->GetAds().SetViewer(watched ? Engine::AdViewer::WATCH : Engine::AdViewer::CLOSE);
        f.C().ChangeGameType(Kiv::Application::GameType::ENDLESS);
        f.LoseRun(500);
        ASSERT_EQ(f.C().state, State::REVIVE);
        f.Revive().OnAction();
        // Starting the advert locks the close button at once, so the player cannot leave while the
        // video decides the outcome.
        EXPECT_FALSE(f.Revive().buttons.close->IsInteractable());
        // Up to 900 frames, 15 s, are allowed for the advert. A watched one returns to the same
        // run with its 500 points, a refused one ends on the result screen.
        EXPECT_TRUE(f.Until(watched ? State::GAME : State::FINISH, 900)) << watched;
        if (watched) {
            EXPECT_EQ(f.C().p, State::REVIVE);
            EXPECT_EQ(f.C().counter->values.score.current, 500);
            EXPECT_EQ(f.C().counter->resetTime, 1);
        }
    }
}

TEST(ResultScreens, MissionSkipFromTheFifthAttemptByVideo) {
    // Four attempts are one too few for the button. At five it appears, and only a video watched
    // to the end moves on to the next mission.
    struct Case {
        int32_t attempts;
        bool videoWatched;
        bool skipShown;
        bool skipped;
    } cases[] = {{4, true, false, false}, {5, false, true, false}, {5, true, true, true}};
    for (const Case& c : cases) {
        ResultFixture f;
        Kiv::Application::ControllerMissions& missions = *f.C().controllers.mission;
        // Set before the arrival, so that the result screen comes up with this number of attempts.
        missions.GetCurrentMission()->values.attempts = c.attempts;
        if (!c.videoWatched) f.game->GetAds().SetViewer(Engine::AdViewer::CLOSE);
        const int32_t index = missions.GetCurrentMissionIndex();
        const int32_t complete = missions.GetCompleteMissions();
        f.Arrive(State::STORE);
        auto* panel = dynamic_cast<Kiv::Application::Misc::DisplayMissions*>(f.Finish().missions);
        // The cast yields null if the screen holds another kind of panel, so the test must stop
        // here before using it.
        ASSERT_NE(panel, nullptr);
        f.Frames(150);  // 1 s, the panel grows, the skip button pops in
        const auto* button = panel->buttons.skip;
        EXPECT_EQ(ResultFixture::Shown(button), c.skipShown) << c.attempts;
        if (!c.skipShown) continue;
        panel->OnSkip();
        f.Frames(900);
        EXPECT_EQ(missions.GetCurrentMissionIndex(), c.skipped ? index + 1 : index) << c.videoWatched;
        // A skip moves the mission index on by one without counting the mission as complete.
        EXPECT_EQ(missions.GetCompleteMissions(), complete);
        EXPECT_EQ(ResultFixture::Shown(button), !c.skipped) << "the next mission has no attempts yet";
    }
}

TEST(ResultScreens, MissionBarFillsToTheNewProgressOrEmptiesWhenALimitedMissionRanOut) {
    struct Case {
        bool reset;
        float fill;
        const char* counter;
    } cases[] = {{false, 7.0f / 20.0f, "7/20"}, {true, 0.0f, "0/20"}};
    for (const Case& c : cases) {
        ResultFixture f;
        f.Arrive(State::STORE);
        Mission& mission = *f.C().controllers.mission->GetCurrentMission();
        // `start` is the progress already committed and `current` what the last run added: (3 + 4)
        // / 20 is the 7/20 expected. The whole struct is replaced, so fields not named here, such
        // as the attempts, fall back to their defaults.
        mission.values = {.start = 3, .complete = 20, .current = 4};
        mission.reset = c.reset;
        auto* panel = dynamic_cast<Kiv::Application::Misc::DisplayMissions*>(f.Finish().missions);
        ASSERT_NE(panel, nullptr);
        // Built again, as after a skip: it starts from the committed progress.
        panel->Destroy(true);
        panel->Create(true);
        auto* bar = dynamic_cast<Kiv::Application::Misc::DisplayMissionsProgress*>(panel->progress);
        ASSERT_NE(bar, nullptr);
        // Read before any frame passes: the bar must begin at 3/20, whether it is going to rise to
        // 7/20 or fall to 0.
        EXPECT_FLOAT_EQ(Kiv::Node_Progress::GetProgress(bar->foreground), 3.0f / 20.0f);
        f.Frames(100);  // 0.5 s wait, 1 s fill
        EXPECT_NEAR(Kiv::Node_Progress::GetProgress(bar->foreground), c.fill, 1e-4f) << c.reset;
        EXPECT_EQ(bar->text->gameObject->Get<Engine::UIText>()->text, c.counter) << c.reset;
    }
}
