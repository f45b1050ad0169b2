#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Backends/Null/NullUrlOpener.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Rotation.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Storage.h"
#include "Services/AdsManager.h"
#include "Tests/Kiv/Application/GameFixture.h"

using Kiv::Application::Counter;
using Kiv::Application::GameType;
using Kiv::Application::State;

namespace {

// The director's side of the counter: the new-best banner and the colour change.
class Director : public Kiv::Application::Environment {
public:
    int bests = 0, colours = 0;
    // The empty overrides keep the base class's own start-up and per-frame work out of these
    // scenes.
    void OnStart() override {}
    void Tick() override {}
    void OnBest() override { ++bests; }
    // Counts animated changes only, so an instant recolour would not show up in the total.
    void UpdateColor(bool animated) override { colours += animated ? 1 : 0; }
};

// The missions, reduced to the points they are told of.
class Missions : public Kiv::Application::ControllerMissions {
public:
    int points = 0;
    void OnStart() override {}
    // Adds up the values rather than counting calls, so one bonus of 40 and forty single points
    // look the same here.
    void OnScore(int32_t value) override { points += value; }
};

// A counter with its gem icon and texts, the director, the missions and an advertising manager
// (Save hands a new best to it).
struct CounterScene : Tests::GameFixture {
    CounterScene() {
        AdsSetup setup;
        setup.scene = &adsScene;
        setup.clock = &clock;
        setup.network = &network;
        setup.urlOpener = &urlOpener;
        services.ads = setup;
        // Must come after services.ads is filled in, since this call is what puts the settings
        // into effect.
        Globals::Install(services);

        director = Add<Director>("environment");
        missions = Add<Missions>("missions");
        // Before the counter: it writes the gem text when it is set up.
        gem = Add<Kiv::Node>("gem");
        gems = Add<Kiv::Entities::Text, Engine::UIText>("gems");
        bonus = Add<Kiv::Entities::Text, Engine::UIText>("bonus");
        counter = Add<Counter>("counter");
        // With "^1" as the whole pattern the text is the bare number, which lets tests compare
        // against "35" or "-2".
        gems->parameter = "^1";
        bonus->parameter = "^1";
        controller->environment = director;
        controller->controllers.mission = missions;
        controller->counter = counter;
        counter->currency = gem;
        counter->texts.currency = gems;
        counter->texts.time = bonus;
    }
    // The manager goes before the network and the scene it uses.
    ~CounterScene() { Globals::Reset(); }

    /// The counter loads what is stored now.
    void Launch() {
        Start();
        // Comes after Start has set the object up. It makes the gem live, as Start does for the
        // ball and the rig, so that it lasts through the frames that animate it.
        gem->Create(true);
    }
    /// A run in progress.
    void Play() {
        Launch();
        // Points count only in the GAME state, so tests that score need Play rather than Launch.
        controller->state = State::GAME;
    }
    // Reads what has really been written to the store, which can lag behind Kiv::Storage until the
    // next Save. A missing key gives -1, and an entry that does not hold an int32_t makes std::get
    // throw.
    int32_t Saved(const std::string& key) const {
        for (const auto& entry : store.SavedEntries())
            if (entry.key == key) return std::get<int32_t>(entry.value);
        return -1;
    }
    const std::string& Shown(const Kiv::Entities::Text* text) const { return text->components.text->text; }
    // Hands out a reference, so tests also use it to set up a state, such as a flight already 150
    // frames long.
    Counter::Values& Values() const { return counter->values; }

    Director* director = nullptr;
    Missions* missions = nullptr;
    Counter* counter = nullptr;
    Kiv::Node* gem = nullptr;
    Kiv::Entities::Text* gems = nullptr;
    Kiv::Entities::Text* bonus = nullptr;

    Engine::AdNetwork network;
    Engine::NullUrlOpener urlOpener;
    Engine::Scene adsScene;  // after the network: it goes first, with the manager's adverts
};

}  // namespace

// A missing level and a stored 0 both start at level 1. An endless game keeps the stored level but
// replaces its length with a very large one.
TEST(Counter, LevelAndItsLengthFromTheStoredLevel) {
    struct Case {
        std::optional<int32_t> stored;
        GameType type;
        int32_t level;
        float distance;
    } cases[] = {{std::nullopt, GameType::NORMAL, 1, 800.0f},
                 {0, GameType::NORMAL, 1, 800.0f},
                 {1, GameType::NORMAL, 1, 800.0f},
                 {7, GameType::NORMAL, 7, 2000.0f},
                 {7, GameType::ENDLESS, 7, 90000000.0f}};
    for (const Case& c : cases) {
        CounterScene s;
        // An empty optional leaves the key absent, which is a different case from storing 0.
        if (c.stored) Kiv::Storage::SetInt("values.level", *c.stored);
        // Set before Launch, so that the type is known when the level length is worked out.
        s.counter->gameType = c.type;
        s.Launch();
        EXPECT_EQ(s.Values().level, c.level) << c.stored.value_or(-1);
        EXPECT_FLOAT_EQ(s.Values().levelDistance, c.distance) << c.stored.value_or(-1);
    }
}

TEST(Counter, LaunchLoadsTheStoredNumbersAndHoldsTheNewBallOfferBack) {
    CounterScene s;
    Kiv::Storage::SetInt("values.score.best", 420);
    Kiv::Storage::SetInt("values.currency", 35);
    s.clock.Advance(3.0);
    s.Launch();
    EXPECT_EQ(s.Values().score.best, 420);
    EXPECT_EQ(s.Values().currency, 35);
    EXPECT_EQ(s.Shown(s.gems), "35");
    // The clock was moved on 3 seconds, so the offer is held back for 120 more: 3 + 120 = 123.
    EXPECT_FLOAT_EQ(s.Values().newBallNotifyTime, 123.0f);
    EXPECT_TRUE(s.Values().needShowIntAd);
}

// The bonus is the flight's frames times a factor: 1 below 100 frames, 2 from 100, 3 from 150, 4
// from 200, 5 from 250 and 6 from 300. So 149 frames pay 149 x 2 = 298, while 150 pay 150 x 3 =
// 450. The factor stays at 6 for the 500-frame case. The cases sit on both sides of the steps to
// catch a border that is off by one.
TEST(Counter, FlyingBonusMultipliesByFlightLength) {
    struct Case {
        int32_t frames, bonus;
    } cases[] = {{1, 1}, {99, 99}, {100, 200}, {149, 298}, {150, 450}, {199, 597}, {200, 800},
                 {250, 1250}, {299, 1495}, {300, 1800}, {500, 3000}};
    CounterScene s;
    s.Play();
    for (const Case& c : cases) {
        // The scene is shared by all cases and a bonus is added to the score, so the score starts
        // from zero each time.
        s.Values().score.current = 0;
        s.Values().time = c.frames;
        s.counter->OnTimeFinish();
        EXPECT_EQ(s.Values().score.current, c.bonus) << c.frames;
        EXPECT_EQ(s.Shown(s.bonus), std::to_string(c.bonus)) << c.frames;
        // Finishing clears the frame count, so the same flight cannot be paid twice.
        EXPECT_EQ(s.Values().time, 0) << c.frames;
    }
}

// Follows the pop-up by frame count: full growth by frame 7, shrunk by 16, partly faded at 25 and
// gone by 37. Changing a duration in the sequence moves these checkpoints.
TEST(Counter, BonusPopUpGrowsShrinksFadesAndGoes) {
    CounterScene s;
    s.Play();
    s.Values().time = 40;
    s.counter->OnTimeFinish();
    EXPECT_TRUE(s.bonus->states.create);
    EXPECT_FLOAT_EQ(Kiv::Node_Color::GetFade(s.bonus), 1.0f);
    // The tilt may fall anywhere within 5 to either side, so only its range is checked.
    EXPECT_LE(std::abs(Kiv::Node_Rotation::GetRotationZ(s.bonus)), 5.0f);
    // 40 frames are below the first step, so the bonus is 40 x 1, and the missions are told of the
    // same amount.
    EXPECT_EQ(s.missions->points, 40);
    EXPECT_EQ(s.game->timeFinishes, 1);

    s.Frames(7);  // a sequence starts on the frame after the one it was made in
    EXPECT_FLOAT_EQ(Kiv::Node_Scale::GetScale(s.bonus), 1.5f);
    s.Frames(9);
    EXPECT_FLOAT_EQ(Kiv::Node_Scale::GetScale(s.bonus), 0.8f);
    s.Frames(9);
    EXPECT_GT(Kiv::Node_Color::GetFade(s.bonus), 0.0f);
    EXPECT_LT(Kiv::Node_Color::GetFade(s.bonus), 1.0f);
    s.Frames(12);
    EXPECT_FALSE(s.bonus->states.create);
}

// An even chance gives about 100 changes in 200 landings. The limits of 60 and 140 lie more than
// five standard deviations from that, so chance alone should hardly ever fail the test.
TEST(Counter, LandingsChangeTheColourSchemeAboutHalfTheTime) {
    CounterScene s;
    s.Play();
    for (int i = 0; i < 200; ++i) {
        // Needed on every pass, because OnTimeFinish clears the time and does nothing for a flight
        // of zero frames.
        s.Values().time = 5;
        s.counter->OnTimeFinish();
    }
    EXPECT_GT(s.director->colours, 60);
    EXPECT_LT(s.director->colours, 140);
}

// With a time of zero, finishing pays nothing, shows no pop-up and does not tell the game screen.
TEST(Counter, NoFlightNoBonus) {
    CounterScene s;
    s.Play();
    s.counter->OnTimeFinish();
    EXPECT_EQ(s.Values().score.current, 0);
    EXPECT_FALSE(s.bonus->states.create);
    EXPECT_EQ(s.game->timeFinishes, 0);
}

TEST(Counter, TrampolineDuringAFlightPaysItOutAndCountsAnew) {
    CounterScene s;
    s.Play();
    s.counter->OnTimeStart();
    EXPECT_EQ(s.Values().time, 1);
    EXPECT_EQ(s.game->timeFinishes, 0);
    // A flight starts at 1 and each update adds one frame and one point, so 119 updates give a
    // time of 120 but a score of 119.
    for (int i = 0; i < 119; ++i) s.counter->UpdateGame();
    EXPECT_EQ(s.Values().time, 120);
    EXPECT_EQ(s.Values().score.current, 119);

    s.counter->OnTimeStart();
    // The second start first finishes the running flight: 120 frames x 2 = 240 on top of the 119
    // points. Only then does the time go back to 1.
    EXPECT_EQ(s.Values().score.current, 119 + 240);
    EXPECT_EQ(s.Values().time, 1);
    EXPECT_EQ(s.game->timeStarts, 2);
    EXPECT_EQ(s.game->timeFinishes, 1);
}

TEST(Counter, ScoreCountsOnlyDuringPlay) {
    CounterScene s;
    s.Launch();
    // Neither direct points nor the per-frame point may count in these states, and the missions
    // must not hear of them either.
    for (State state : {State::MENU, State::LOSE, State::GAMEWIN, State::REVIVE}) {
        s.controller->state = state;
        s.counter->OnScore(5);
        s.counter->UpdateGame();
    }
    EXPECT_EQ(s.Values().score.current, 0);
    EXPECT_EQ(s.missions->points, 0);

    // A flight that is still running when the ball is lost shows its bonus but adds nothing.
    s.controller->state = State::LOSE;
    // During play 150 frames would pay 450. Here the flight is cleared while the score stays at 0.
    s.Values().time = 150;
    s.counter->OnLose();
    EXPECT_EQ(s.Values().score.current, 0);
    EXPECT_EQ(s.Values().time, 0);
    EXPECT_FALSE(s.bonus->states.create);
}

// The best follows the score while the run goes on, and the update flag is set, but the director
// is not told because the old best was 0. OnFinish then writes the best to the store.
TEST(Counter, FirstEverBestIsStoredWithoutANotification) {
    CounterScene s;
    s.Play();
    for (int i = 0; i < 30; ++i) s.counter->UpdateGame();
    EXPECT_EQ(s.Values().score.best, 30);
    EXPECT_TRUE(s.Values().score.update);
    EXPECT_EQ(s.director->bests, 0);

    s.counter->OnFinish();
    EXPECT_EQ(s.Saved("values.score.best"), 30);
}

TEST(Counter, BeatingAPositiveBestNotifiesOncePerRun) {
    CounterScene s;
    Kiv::Storage::SetInt("values.score.best", 5);
    s.Play();
    for (int i = 0; i < 20; ++i) s.counter->UpdateGame();
    // The best of 5 is passed at the sixth point. The remaining points go on raising it without a
    // second notice.
    EXPECT_EQ(s.director->bests, 1);
    EXPECT_EQ(s.Values().score.best, 20);

    // Restart from the game-over screen: a new run with the best of the last one to beat.
    s.counter->OnFinish();
    s.controller->p = State::FINISH;
    s.counter->OnGame();
    EXPECT_EQ(s.Values().score.current, 0);
    EXPECT_FALSE(s.Values().score.update);
    for (int i = 0; i < 20; ++i) s.counter->UpdateGame();
    EXPECT_EQ(s.director->bests, 1);  // equal is not beaten
    // The 21st point is the first above the previous best of 20.
    s.counter->UpdateGame();
    EXPECT_EQ(s.director->bests, 2);
}

// Entering the game from a revive keeps score and revive position and raises resetTime by one each
// time. Entering from the menu clears them all.
TEST(Counter, ReviveKeepsTheRunAndCountsIt) {
    CounterScene s;
    s.Play();
    for (int i = 0; i < 50; ++i) s.counter->UpdateGame();
    s.counter->addCharactorReviveDistance(430.0f);
    // The stored position is 50 short of the distance passed in: 430 gives 380, and 910 below
    // gives 860.
    EXPECT_FLOAT_EQ(s.Values().charactorRevivePostionZ, 380.0f);
    s.controller->p = State::REVIVE;
    s.counter->OnGame();
    s.counter->OnGame();
    EXPECT_TRUE(s.counter->reset);
    EXPECT_EQ(s.counter->resetTime, 2);
    EXPECT_EQ(s.Values().score.current, 50);
    EXPECT_FLOAT_EQ(s.Values().charactorRevivePostionZ, 380.0f);

    s.counter->addCharactorReviveDistance(910.0f);  // replaces, does not add up
    EXPECT_FLOAT_EQ(s.Values().charactorRevivePostionZ, 860.0f);

    s.controller->p = State::MENU;
    s.counter->OnGame();
    EXPECT_FALSE(s.counter->reset);
    EXPECT_EQ(s.counter->resetTime, 0);
    EXPECT_EQ(s.Values().score.current, 0);
    EXPECT_FLOAT_EQ(s.Values().charactorRevivePostionZ, 0.0f);
}

TEST(Counter, WinAdvancesAndStoresTheLevel) {
    CounterScene s;
    Kiv::Storage::SetInt("values.level", 3);
    s.Play();
    // Given a value other than zero beforehand, so that the clearing done by OnWin can be seen.
    s.counter->resetTime = 2;
    s.counter->addCharactorReviveDistance(500.0f);
    s.controller->state = State::GAMEWIN;
    s.counter->OnWin();
    EXPECT_TRUE(s.counter->isGameWin);
    EXPECT_EQ(s.counter->resetTime, 0);
    EXPECT_EQ(s.Values().level, 4);
    EXPECT_FLOAT_EQ(s.Values().charactorRevivePostionZ, 0.0f);
    // The new level is in the store straight after OnWin, with no separate Save by the test.
    EXPECT_EQ(s.Saved("values.level"), 4);
}

// The first build returns 7 without storing it, so the following call still finds no index and
// returns 1, which is stored.
TEST(Counter, FirstLaunchBuildsStyleSevenThenThePlainStyle) {
    CounterScene s;
    s.Launch();
    s.counter->isFirst = true;
    EXPECT_EQ(s.counter->NextBuildIndex(), 7);
    EXPECT_FALSE(s.counter->isFirst);
    // The default of -1 comes back only if the key is absent, which shows that 7 was not recorded.
    EXPECT_EQ(Kiv::Storage::GetInt("values.build.index", -1), -1);

    EXPECT_EQ(s.counter->NextBuildIndex(), 1);
    EXPECT_EQ(s.Values().buildIndex, 1);
    EXPECT_EQ(Kiv::Storage::GetInt("values.build.index"), 1);
}

TEST(Counter, LaterTracksDrawEveryStyleAndOnlySevenIsWinter) {
    CounterScene s;
    Kiv::Storage::SetInt("values.build.index", 2);
    s.Launch();
    std::set<int32_t> seen;
    for (int i = 0; i < 500; ++i) {
        // Cleared before every draw, otherwise a flag raised by an earlier 7 would hide whether
        // this call set it.
        s.controller->isChr = false;
        const int32_t style = s.counter->NextBuildIndex();
        seen.insert(style);
        EXPECT_EQ(s.controller->isChr, style == 7) << style;
        EXPECT_EQ(Kiv::Storage::GetInt("values.build.index"), style);
        EXPECT_EQ(s.Values().buildIndex, style);
    }
    // Comparing whole sets proves two things: each of the seven styles turned up in 500 draws, and
    // nothing outside 1 to 7 did.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

// The balance has no floor at zero: 3 - 5 = -2, and the text shows the minus sign.
TEST(Counter, SpendingMoreGemsThanOwnedGoesNegativeAndPulsesTheIcon) {
    CounterScene s;
    Kiv::Storage::SetInt("values.currency", 3);
    // Puts 3 into the store first, so the later check can tell an unsaved change from a missing
    // key.
    Kiv::Storage::Save();
    s.Launch();
    s.counter->OnCurrency(-5);
    EXPECT_EQ(s.Values().currency, -2);
    EXPECT_EQ(s.Shown(s.gems), "-2");
    EXPECT_EQ(s.Saved("values.currency"), 3);  // not until the next Save

    s.Frames(7);  // a sequence starts on the frame after the one it was made in
    EXPECT_FLOAT_EQ(Kiv::Node_Scale::GetScale(s.gem), 1.1f);
    s.Frames(6);
    EXPECT_FLOAT_EQ(Kiv::Node_Scale::GetScale(s.gem), 1.0f);

    s.counter->Save();
    EXPECT_EQ(s.Saved("values.currency"), -2);
}
