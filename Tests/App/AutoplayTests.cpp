#include <gtest/gtest.h>

#include "Support/DriverSession.h"

using Json = nlohmann::json;

namespace {

std::vector<Json> AutoplayRun(Tests::DriverSession& driver) {
    return driver.Run({"until MENU 60", "ads rewarded none", "change GAME", "autoplay on", "frames 240", "state",
                       "world", "quit"},
                      "--seed 4 --clock 2026-12-23T09:30:00");
}

}  // namespace

TEST(Autoplay, SteersTheBallOntoTheTrackAndRepeatsWithTheSeed) {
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
