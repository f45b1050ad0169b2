#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Support/DriverSession.h"

using Json = nlohmann::json;

// Ten runs back to back, each restarted from the result screen, with the bot steering part of
// each run and the revive offer left to run out. Any unlock popup on the way is closed the way a
// player would; a tap on one that is not there is refused and the session goes on.
TEST(RunLoop, TenRunsInARowEachEndOnTheResultScreenAndRestart) {
    std::vector<std::string> commands = {"until MENU", "ads interstitial none", "frames 30", "tap menu.OnStart"};
    for (int run = 0; run < 10; ++run) {
        for (const char* command : {"autoplay on", "frames 400", "autoplay off", "until LOSE 2000", "until FINISH 900",
                                    "frames 40", "tap unlock.newBall.OnClose", "frames 60", "tap unlock.index.OnClose",
                                    "frames 60", "buttons", "tap finish.OnRestart", "until GAME 300", "state"})
            commands.emplace_back(command);
    }
    Tests::DriverSession driver;
    const auto answers = driver.Run(commands, "--seed 1 --clock 2026-12-23T09:30:00");
    ASSERT_EQ(answers.size(), commands.size());
    int restarts = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i] == "buttons") {
            std::vector<std::string> names;
            for (const Json& button : answers[i]["buttons"]) names.push_back(button["name"]);
            for (const char* fixed : {"finish.OnRestart", "finish.OnStore", "finish.OnMore"})
                EXPECT_NE(std::find(names.begin(), names.end(), fixed), names.end()) << answers[i];
            int offers = 0;
            for (const char* offer : {"finish.OnVideo", "finish.OnUnlock1", "finish.OnUnlock2", "finish.OnWheel", "finish.OnRate"})
                offers += static_cast<int>(std::count(names.begin(), names.end(), offer));
            EXPECT_EQ(offers, 1) << answers[i];
        }
        if (commands[i] == "tap finish.OnRestart" && answers[i]["ok"] == true) ++restarts;
        if (commands[i] == "state") {
            EXPECT_EQ(answers[i]["state"], "GAME") << answers[i];
            EXPECT_EQ(answers[i]["p"], "FINISH") << answers[i];
        }
    }
    EXPECT_EQ(restarts, 10);
}
