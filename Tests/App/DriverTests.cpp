/*
 * Runs the game as a driven session: a list of command lines goes in, and one JSON answer per line
 * comes back in the same order, so answers[i] belongs to command i. The size is asserted before
 * the answers are indexed. Runs on one DriverSession share its preference store, which lets a test
 * prepare a profile or look at what an earlier run saved. The exit code and the log tell about
 * sessions that end early or never start.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Backends/Sqlite/SqlitePreferenceStore.h"
#include "Support/DriverSession.h"

using Json = nlohmann::json;

namespace {

// A fixed seed and clock make runs repeatable, so tests can ask for exact scores and stored times.
constexpr const char* kStart = "--seed 7 --clock 2026-12-23T09:30:00";
// The same moment as the clock in kStart, in Unix seconds read as UTC; the two have to change
// together.
constexpr int64_t kStartSeconds = 1798018200;

}  // namespace

TEST(Driver, FreshProfileReachesMenuWithItsStoredKeys) {
    Tests::DriverSession driver;
    const auto answers = driver.Run({"until MENU 60", "state", "prefs", "quit"}, kStart);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0]["ok"]) << answers[0];
    EXPECT_EQ(answers[1]["state"], "MENU");
    EXPECT_EQ(answers[1]["p"], "NONE");
    EXPECT_EQ(answers[1]["mission"]["index"], 1);
    const Json& prefs = answers[2]["prefs"];
    // 1798018200 - 86400 + 60 = 1797931860. A day after that stored time falls one minute into the
    // session, so the first launch still reaches the menu while a start two minutes later meets
    // the daily reward.
    EXPECT_EQ(prefs["promotion.time"], kStartSeconds - 86400 + 60);
    EXPECT_EQ(prefs["qk.game.version"], 1);
    EXPECT_EQ(prefs["store.element.1.1005.state"], 2);
    EXPECT_EQ(prefs["missions.1"], 1);
    for (const char* key : {"values.score.best", "values.currency", "values.level", "missions.1.type"})
        EXPECT_TRUE(prefs.contains(key)) << key;
    EXPECT_EQ(driver.exitCode, 0);
}

TEST(Driver, SecondStartTwoMinutesLaterOpensOnTheDailyReward) {
    Tests::DriverSession driver;
    // The first run exists only to leave its store behind; the second opens the same one with the
    // clock at 09:32.
    driver.Run({"until MENU 60", "quit"}, kStart);
    const auto answers = driver.Run({"until PROMOTION 60", "state", "quit"}, "--seed 7 --clock 2026-12-23T09:32:00");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0]["ok"]) << answers[1];
    EXPECT_EQ(answers[1]["screens"], Json::array({"promotion"}));
}

TEST(Driver, ChangeRequestsWalkAGameToItsEnd) {
    Tests::DriverSession driver;
    const auto answers = driver.Run({"until MENU 60", "change GAME", "frames 120", "state", "change LOSE",
                                     "until FINISH 120", "state", "frames 240", "state", "prefs", "quit"},
                                    kStart);
    ASSERT_EQ(answers.size(), 11u);
    const Json& playing = answers[3];
    EXPECT_EQ(playing["state"], "GAME");
    EXPECT_EQ(playing["counter"]["score"], 120);
    EXPECT_NE(std::find(playing["screens"].begin(), playing["screens"].end(), "game"), playing["screens"].end());
    EXPECT_TRUE(playing["ads"]["banner"]) << playing;
    EXPECT_TRUE(answers[5]["ok"]) << answers[6];
    // The end of a run brings an interstitial first; the game-over screen follows when it closes.
    const Json& finishing = answers[6];
    EXPECT_EQ(finishing["p"], "LOSE");
    EXPECT_EQ(finishing["ads"]["showing"], "interstitial") << finishing;
    const Json& finished = answers[8];
    // Comparing with nullptr asks for a JSON null, the value reported when no advert is up.
    EXPECT_EQ(finished["ads"]["showing"], nullptr);
    EXPECT_NE(std::find(finished["screens"].begin(), finished["screens"].end(), "finish"), finished["screens"].end());
    EXPECT_FALSE(finished["ads"]["banner"]);
    // No frame runs between the state answer and the change to LOSE, so the score read there is
    // the one the run ends with.
    EXPECT_EQ(answers[9]["prefs"]["values.score.best"], playing["counter"]["score"]);
    EXPECT_EQ(answers[9]["prefs"]["values.currency"], finished["counter"]["currency"]);
}

TEST(Driver, BadCommandsAnswerAnErrorAndTheSessionGoesOn) {
    Tests::DriverSession driver;
    const auto answers = driver.Run({"jump", "frames x", "change SLEEP", "tap menu.OnNothing", "ads rewarded maybe",
                                     "screenshot shot.png", "frames 3", "quit"});
    ASSERT_EQ(answers.size(), 8u);
    // The first six commands are the bad ones; "frames 3" after them shows that the session still
    // works.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(answers[i]["ok"]) << answers[i];
        EXPECT_TRUE(answers[i]["error"].is_string()) << answers[i];
    }
    EXPECT_NE(answers[5]["error"].get<std::string>().find("needs a window"), std::string::npos) << answers[5];
    EXPECT_TRUE(answers[6]["ok"]);
    // Exactly 3: none of the refused commands, "frames x" included, moved the game forward.
    EXPECT_EQ(answers[6]["frame"], 3);
}

TEST(Driver, AWindowedSessionWritesScreenshots) {
    Tests::DriverSession driver;
    driver.headless = false;
    const std::string shot = (driver.Folder() / "home.png").string();
    const auto answers =
        driver.Run({"until MENU 60", "screenshot " + shot, "screenshot /no/such/folder/x.png", "quit"}, kStart);
    // Skips only when the session failed before giving a single answer, as it does without a
    // graphics context. A failure after the first answer still counts against the test.
    if (driver.exitCode != 0 && answers.empty()) GTEST_SKIP() << "no offscreen OpenGL ES context: " << driver.log;
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[1]["ok"]) << answers[1];
    // A PNG file opens with the byte 0x89 and then the letters PNG, hence the offset of 1.
    EXPECT_EQ(TestFolder::Read(shot).substr(1, 3), "PNG");
    EXPECT_FALSE(answers[2]["ok"]);
    EXPECT_NE(answers[2]["error"].get<std::string>().find("/no/such/folder/x.png"), std::string::npos) << answers[2];
}

TEST(Driver, UnknownFlagIsRefusedWithItsName) {
    Tests::DriverSession driver;
    driver.Run({}, "--turbo");
    EXPECT_NE(driver.exitCode, 0);
    EXPECT_NE(driver.log.find("unknown flag '--turbo'"), std::string::npos) << driver.log;
}

TEST(Driver, AFullScreenAdvertClosesFromItsOverlayButton) {
    Tests::DriverSession driver;
    // The run is lost with no frame in between, so the 60 frames at the menu give the advert its
    // time to load.
    const auto answers = driver.Run({"until MENU 60", "frames 60", "change GAME", "change LOSE", "until FINISH 120",
                                     "buttons", "tap ads.OnClose", "frames 2", "state", "quit"},
                                    kStart);
    ASSERT_EQ(answers.size(), 10u);
    const Json& shown = answers[5]["buttons"];
    // Whole objects are compared, so the entry must hold exactly these two fields; another field
    // on a listed button would break the match.
    EXPECT_NE(std::find(shown.begin(), shown.end(), Json{{"name", "ads.OnClose"}, {"interactable", true}}), shown.end())
        << shown;
    EXPECT_TRUE(answers[6]["ok"]) << answers[6];
    EXPECT_EQ(answers[8]["ads"]["showing"], nullptr);
    const Json& screens = answers[8]["screens"];
    EXPECT_NE(std::find(screens.begin(), screens.end(), "finish"), screens.end()) << screens;
}

TEST(Driver, WorldListsEachElementWithItsDocumentedFields) {
    Tests::DriverSession driver;
    const auto answers = driver.Run({"until MENU 60", "change GAME", "frames 30", "world", "quit"}, kStart);
    ASSERT_EQ(answers.size(), 5u);
    const Json& elements = answers[3]["elements"];
    ASSERT_FALSE(elements.empty());
    // Gathered over the whole list and checked after the loop, because a single plate may well
    // carry nothing.
    bool plateWithPickup = false;
    for (const Json& e : elements) {
        // The fields must be asserted before they are read below: on a const Json, operator[] with
        // an absent key is undefined behaviour.
        for (const char* field : {"kind", "slot", "index", "speed", "position", "scale", "children"})
            ASSERT_TRUE(e.contains(field)) << field << " in " << e;
        if (e["kind"] == "plates") {
            EXPECT_TRUE(e["index"].is_number()) << e;
            EXPECT_TRUE(e["speed"].is_number()) << e;
            plateWithPickup = plateWithPickup || !e["children"].empty();
        } else {
            // Elements other than plates still have the index key, but with null as its value.
            EXPECT_TRUE(e["index"].is_null()) << e;
        }
    }
    EXPECT_TRUE(plateWithPickup) << "some plate carries a pad or a trampoline";
}

// Whatever arrives on a line gets one answer and the session goes on: bytes that are not UTF-8
// (echoed back in errors, or read from the store), numbers that are not finite, frame counts
// past an hour of game time.
TEST(Driver, HostileInputGetsAnAnswerAndTheSessionGoesOn) {
    Tests::DriverSession driver;
    {
        // Written directly to the file the session will open. The inner block closes this store
        // before the driver starts.
        Engine::SqlitePreferenceStore store(driver.Prefs());
        store.SetString("note", "caf\xe9 \xff\xfe");
        ASSERT_TRUE(store.Save());
    }
    // 216001 is one frame past the limit of 216000, and the largest int64_t checks that a huge
    // count is refused and not run.
    const std::vector<std::string> refused = {
        "\xff\xfe\x80",         "tap menu.\xc3",           "clock advance nan", "clock advance -inf",
        "clock advance 1e300",  "pointer down nan",        "frames 9223372036854775807", "frames 216001",
        "until GAME 999999999", "frames -1",
    };
    std::vector<std::string> commands = refused;
    for (const char* line : {"prefs", "frames 2", "quit"}) commands.push_back(line);
    const auto answers = driver.Run(commands, kStart);
    ASSERT_EQ(answers.size(), commands.size()) << driver.log;
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_FALSE(answers[i]["ok"]) << refused[i];
        EXPECT_TRUE(answers[i]["error"].is_string()) << refused[i];
    }
    EXPECT_TRUE(answers[refused.size()]["prefs"]["note"].is_string());
    // Only "frames 2" has moved the game, so no refused count ran even in part.
    EXPECT_EQ(answers[refused.size() + 1]["frame"], 2);
    EXPECT_EQ(driver.exitCode, 0);
}

// A button under a screen that covers it is neither listed as interactable nor pressed by a
// tap: the daily calendar over the home screen keeps its start button out of reach.
TEST(Driver, ButtonsUnderACoveringScreenTakeNoTap) {
    Tests::DriverSession driver;
    const auto answers =
        driver.Run({"until MENU 60", "frames 120", "buttons", "change PROMOTION", "frames 30", "buttons",
                    "tap menu.OnStart", "frames 60", "state", "quit"},
                   kStart);
    ASSERT_EQ(answers.size(), 10u);
    // Gives false for a button that is not listed as well as for one that is disabled, so a true
    // result proves both.
    const auto interactable = [](const Json& list, const std::string& name) {
        for (const Json& button : list)
            if (button["name"] == name) return button["interactable"].get<bool>();
        return false;
    };
    EXPECT_TRUE(interactable(answers[2]["buttons"], "menu.OnStart")) << answers[2];
    for (const Json& button : answers[5]["buttons"]) EXPECT_FALSE(button["interactable"]) << button;
    EXPECT_FALSE(answers[6]["ok"]);
    EXPECT_NE(answers[6]["error"].get<std::string>().find("covered"), std::string::npos) << answers[6];
    // Still here 60 frames after the refused tap: it had no delayed effect either.
    EXPECT_EQ(answers[8]["state"], "PROMOTION");
}

// A reader that closes the answers early does not kill the session before it saves: it ends
// as at the end of its input (with its exit status 0), and the store it leaves opens.
TEST(Driver, AClosedOutputEndsTheSessionWithItsProgressSaved) {
    Tests::DriverSession driver;
    // There is no quit line, and the state commands at the end give the session more to write
    // after its reader has gone.
    const auto input = driver.Folder().Write("run.txt", "until MENU 60\nchange GAME\nframes 200\nchange LOSE\n"
                                                         "frames 120\nstate\nstate\nstate\n");
    // The game's status comes through the pipe: 141 would say a broken pipe killed it.
    const auto script = driver.Folder().Write(
        "run.sh", "set -o pipefail\n" + std::string(STAIRFALL_BINARY) + " --headless --drive --seed 7 --prefs '" +
                      driver.Prefs().string() + "' < '" + input.string() + "' 2>/dev/null | head -c 1 >/dev/null\n");
    EXPECT_EQ(std::system(("bash '" + script.string() + "'").c_str()), 0);
    // A second session on the same store reads back what the first one saved.
    const auto answers = driver.Run({"prefs", "quit"}, kStart);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["prefs"]["qk.game.version"], 1) << answers[0];
}
