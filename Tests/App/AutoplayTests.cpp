/*
 * Plays whole runs with the autoplay bot through scripted driver sessions and checks the reported
 * state. Each command gives one JSON answer at its own index, so the numbers in the checks follow
 * the order of the script. Seed and clock are fixed, which makes a run repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Support/DriverSession.h"

using Json = nlohmann::json;

namespace {

// Answer 5 is the state and answer 6 the world, both taken after 240 frames of play.
std::vector<Json> AutoplayRun(Tests::DriverSession& driver) {
    return driver.Run({"until MENU 60", "ads rewarded none", "change GAME", "autoplay on", "frames 240", "state",
                       "world", "quit"},
                      "--seed 4 --clock 2026-12-23T09:30:00");
}

}  // namespace

TEST(Autoplay, SteersTheBallOntoTheTrackAndRepeatsWithTheSeed) {
    // Two separate sessions, so that equal answers come from the seed and not from shared state.
    Tests::DriverSession first, second;
    const auto a = AutoplayRun(first);
    const auto b = AutoplayRun(second);
    ASSERT_EQ(a.size(), 8u);
    ASSERT_EQ(b.size(), 8u);
    EXPECT_EQ(a[5], b[5]) << "a seeded autoplay run repeats exactly";
    EXPECT_EQ(a[6], b[6]);
    // Four seconds in, the bot has kept the ball on the staircase: still playing, score counting.
    EXPECT_EQ(a[5]["state"], "GAME") << a[5];
    EXPECT_GE(a[5]["counter"]["score"].get<int>(), 240);
    EXPECT_TRUE(a[5]["ball"]["alive"]);
}

TEST(Autoplay, AWonLevelUnlocksItsBallAndEndsOnTheGameOverScreen) {
    Tests::DriverSession driver;
    const auto answers = driver.Run({"until MENU 60", "ads rewarded none", "change GAME", "autoplay on",
                                     "until GAMEWIN 10800", "frames 120", "tap unlock.index.OnClose",
                                     "until FINISH 600", "frames 300", "state", "quit"},
                                    "--seed 1 --clock 2026-12-23T09:30:00");
    ASSERT_EQ(answers.size(), 11u);
    // The later answers mean something only if this wait reached GAMEWIN.
    EXPECT_TRUE(answers[4]["ok"]) << "the bot wins level 1 with this seed";
    EXPECT_TRUE(answers[6]["ok"]) << answers[6];
    const Json& end = answers[9];
    EXPECT_EQ(end["state"], "FINISH");
    // Winning level 1 has moved the counter on to the next level.
    EXPECT_EQ(end["counter"]["level"], 2);
    EXPECT_EQ(end["store"]["ball"], 2003);
    EXPECT_EQ(end["store"]["plate"], 2003);
    EXPECT_NE(std::find(end["screens"].begin(), end["screens"].end(), "finish"), end["screens"].end()) << end;
}
