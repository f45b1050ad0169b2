/*
 * Checks how missions are generated, counted, committed, replaced and numbered. PlayRun plays a
 * run to its end and raises the events given in its callback; they gather in values.current, and a
 * commit shortly after the run moves them to values.start and to storage. Tests that need the
 * committed numbers therefore call Settle first. StoreMission comes before Start, because the
 * controller picks up stored missions as it starts.
 */
#include <gtest/gtest.h>

#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Storage.h"
#include "Tests/Kiv/Application/ProgressionFixture.h"

namespace {

using Mission = Kiv::Application::Misc::Mission;
using State = Kiv::Application::State;

// Both bases have a Run, so the using-declaration names the fixture's, which passes frames.
class ControllerMissionsTest : public testing::Test, public Tests::ProgressionFixture {
protected:
    using ProgressionFixture::Run;

    /// Waits out the end-of-run commit.
    void Settle() { Run(10); }

    /// Completes the current mission in one run and closes it (FINISH replaces it).
    void CompleteCurrent() {
        // One update with the full target amount completes the mission whatever type was
        // generated, so no matching event is needed. The reference is not used after the run,
        // since the mission has been replaced by then.
        Mission& m = CurrentMission();
        PlayRun([&] { m.Update(m.values.complete); });
        Settle();
    }
};

}  // namespace

TEST_F(ControllerMissionsTest, FirstStartGeneratesMissionOne) {
    Start();
    EXPECT_EQ(missions->GetCurrentMissionIndex(), 1);
    EXPECT_EQ(missions->skipped, 0);
    EXPECT_EQ(Stored("missions.1"), 1);
    EXPECT_FALSE(missions->GetCurrentMissionDescription().empty());
}

TEST_F(ControllerMissionsTest, GamesWindowShowsInThenLeftThenStartsAgain) {
    StoreMission(1, Mission::Type::CURRENCY, Mission::Behaviour::GAMES, 10, 2);
    Start();
    Mission& m = CurrentMission();
    EXPECT_EQ(missions->GetCurrentMissionDescription(), "COLLECT 10 GEMS IN 2 GAMES");

    PlayRun([&] { missions->OnCurrency(3); });
    Settle();
    EXPECT_EQ(missions->GetCurrentMissionDescription(), "COLLECT 10 GEMS (1 GAME LEFT)");
    EXPECT_EQ(m.values.start, 3);

    PlayRun([&] { missions->OnCurrency(4); });
    // The window ran out: the full text shows on the game-over screen until the reset.
    EXPECT_TRUE(m.reset);
    EXPECT_EQ(missions->GetCurrentMissionDescription(), "COLLECT 10 GEMS IN 2 GAMES");
    // The 4 gems are already added, 3 + 4 = 7, without waiting for Settle; only the reset is still
    // to come.
    EXPECT_EQ(m.values.start, 7);
    Settle();
    EXPECT_FALSE(m.reset);
    EXPECT_EQ(m.values.start, 0);
    EXPECT_EQ(m.values.plays, 0);
    // The reset clears the progress and the plays of the window but keeps the attempts, which
    // count both runs.
    EXPECT_EQ(m.values.attempts, 2);
    EXPECT_EQ(Stored("missions.1.values.start"), 0);
    EXPECT_EQ(Stored("missions.1.values.attempts"), 2);
    EXPECT_EQ(missions->GetCurrentMissionDescription(), "COLLECT 10 GEMS IN 2 GAMES");

    // The next window counts from zero again: 9 gems would have completed the old progress.
    PlayRun([&] { missions->OnCurrency(9); });
    EXPECT_EQ(m.state, Mission::State::NORMAL);
}

TEST_F(ControllerMissionsTest, CompletionMidRunStopsCountingAndCommitsAtOnce) {
    StoreMission(1, Mission::Type::JUMP, Mission::Behaviour::PROGRESSIVE, 3);
    Start();
    Mission& m = CurrentMission();
    // The run is started by hand instead of with PlayRun, so that the checks happen while it is
    // still going on.
    Enter(State::GAME);
    missions->OnGame();
    missions->OnJump(1);
    missions->OnJump(1);
    // Two of three jumps are done, and progress short of the target is not stored during the run.
    EXPECT_EQ(Stored("missions.1.values.start"), 0);
    missions->OnJump(1);
    EXPECT_EQ(m.state, Mission::State::COMPLETE);
    EXPECT_EQ(environment->missionCompletes, 1);
    EXPECT_EQ(Stored("missions.1.state"), static_cast<int32_t>(Mission::State::COMPLETE));
    EXPECT_EQ(Stored("missions.1.values.start"), 3);
    // A jump after completion must neither raise the total above 3 nor announce the mission a
    // second time.
    missions->OnJump(1);
    EXPECT_EQ(m.values.start + m.values.current, 3);
    EXPECT_EQ(environment->missionCompletes, 1);
}

TEST_F(ControllerMissionsTest, EventsOutsideGameAreDropped) {
    StoreMission(1, Mission::Type::SCORE, Mission::Behaviour::PROGRESSIVE, 1000);
    StoreMission(2, Mission::Type::CURRENCY, Mission::Behaviour::PROGRESSIVE, 10);
    Start();
    for (State state : {State::NONE, State::LOSE, State::MENU, State::FINISH, State::REVIVE, State::STORE,
                        State::WHEEL, State::PROMOTION, State::GAMEWIN}) {
        controller->state = state;
        // Each event is let in or dropped by the state alone. 5000 points would pass the target of
        // 1000 at once, so a single one let through would show.
        missions->OnScore(5000);
        missions->OnCurrency(50);
        missions->OnJump(50);
        missions->OnBoost(50);
        EXPECT_EQ(CurrentMission().values.current, 0) << Kiv::Application::StateName(state);
    }
    controller->state = State::GAME;
    missions->OnScore(400);
    missions->OnCurrency(50);
    EXPECT_EQ(CurrentMission().values.current, 400) << "only the mission's own kind counts";
}

TEST_F(ControllerMissionsTest, OnlyFinishingARunCountsAPlay) {
    // What counts is the state the game was in when FINISH came: a run that just ended adds an
    // attempt, while coming back from the store or the wheel does not.
    struct Case {
        State from;
        bool counts;
    } cases[] = {{State::LOSE, true},   {State::GAME, true},  {State::REVIVE, true}, {State::PROMOTION, true},
                 {State::GAMEWIN, false}, {State::STORE, false}, {State::WHEEL, false}, {State::MORE, false}};
    // The target is out of reach, so the same mission stays current through all the cases and the
    // reference m remains valid.
    StoreMission(1, Mission::Type::SCORE, Mission::Behaviour::PROGRESSIVE, 100000);
    Start();
    Mission& m = CurrentMission();
    for (const Case& c : cases) {
        // Attempts add up from case to case, so the check compares the difference and not the
        // total.
        const int32_t attempts = m.values.attempts;
        controller->state = c.from;
        Enter(State::FINISH);
        missions->OnFinish();
        Settle();
        EXPECT_EQ(m.values.attempts - attempts, c.counts ? 1 : 0) << Kiv::Application::StateName(c.from);
    }
}

TEST_F(ControllerMissionsTest, EndOfRunCommitWaitsATenthOfASecond) {
    StoreMission(1, Mission::Type::SCORE, Mission::Behaviour::PROGRESSIVE, 100000);
    Start();
    PlayRun([&] { missions->OnScore(640); });
    EXPECT_EQ(CurrentMission().values.start, 0);
    EXPECT_EQ(CurrentMission().values.current, 640);
    // The play is stored at once; only the progress waits for the delayed commit.
    EXPECT_EQ(Stored("missions.1.values.plays"), 1);
    Run(3);
    EXPECT_EQ(CurrentMission().values.start, 0) << "three frames are 0.05 s";
    // Eight frames in total are about 0.13 s, just past the delay of 0.1 s.
    Run(5);
    EXPECT_EQ(CurrentMission().values.start, 640);
    EXPECT_EQ(Stored("missions.1.values.start"), 640);
}

TEST_F(ControllerMissionsTest, CompletedMissionIsReplacedAtFinish) {
    StoreMission(1, Mission::Type::BOOST, Mission::Behaviour::PROGRESSIVE, 2);
    Start();
    PlayRun([&] {
        missions->OnBoost(1);
        missions->OnBoost(1);
    });
    // The replaced mission's delayed commit ran before it went; the frames must not reach it.
    EXPECT_EQ(missions->GetCurrentMissionIndex(), 2);
    EXPECT_EQ(CurrentMission().state, Mission::State::NORMAL);
    // The stored index is the number of missions already closed, one less than the current
    // mission's number.
    EXPECT_EQ(Stored("missions.index"), 1);
    EXPECT_EQ(Stored("missions.1.values.start"), 2);
    // These frames outlast the commit delay; the replaced mission's stored progress must still be
    // 2 afterwards.
    Settle();
    EXPECT_EQ(Stored("missions.1.values.start"), 2);
}

TEST_F(ControllerMissionsTest, PlayTwoGamesCompletesWhenTheSecondGameStarts) {
    StoreMission(1, Mission::Type::GAMES, Mission::Behaviour::PROGRESSIVE, 2);
    Start();
    PlayRun();
    Settle();
    EXPECT_EQ(CurrentMission().state, Mission::State::NORMAL);
    // A mission of this type counts a game as it begins, so the second OnGame completes it before
    // the run has ended.
    Enter(State::GAME);
    missions->OnGame();
    EXPECT_EQ(CurrentMission().state, Mission::State::COMPLETE);
    EXPECT_EQ(environment->missionCompletes, 1);
}

TEST_F(ControllerMissionsTest, CompleteMissionsLeaveSkippedOnesOut) {
    Start();
    for (int i = 0; i < 2; ++i) CompleteCurrent();
    missions->SkipMission();
    for (int i = 0; i < 2; ++i) CompleteCurrent();
    // Missions 1, 2, 4 and 5 were completed and 3 was skipped. That makes 5 closed missions with
    // number 6 current, and 5 - 1 = 4 complete ones.
    EXPECT_EQ(missions->GetCurrentMissionIndex(), 6);
    EXPECT_EQ(missions->GetCompleteMissions(), 4);
    EXPECT_EQ(Stored("missions.index"), 5);
    EXPECT_EQ(Stored("missions.skipped"), 1);

    // The next launch resumes at the same number.
    auto* again = Add<Kiv::Application::ControllerMissions>("controllers.mission.again");
    scene.InitializePending();
    EXPECT_EQ(again->GetCurrentMissionIndex(), 6);
    EXPECT_EQ(again->GetCompleteMissions(), 4);
    EXPECT_EQ(again->GetCurrentMission()->type, CurrentMission().type);
}
