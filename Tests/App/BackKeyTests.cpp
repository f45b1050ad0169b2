/*
 * Checks what the back key does, first as a plain mapping from state to button and then through
 * scripted driver sessions. In a session each command yields one JSON answer at the same index, so
 * adding or removing a command shifts the indices used below it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Kiv/Application/State.h"
#include "Scene/BackKey.h"
#include "Support/DriverSession.h"

using Json = nlohmann::json;
using Kiv::Application::State;

namespace {

// A fixed seed and clock keep the run the same each time.
constexpr const char* kStart = "--seed 7 --clock 2026-12-23T09:30:00";

// Works on the JSON arrays of names that a state answer carries, such as its screens and popups.
bool Has(const Json& list, const char* name) { return std::find(list.begin(), list.end(), name) != list.end(); }

}  // namespace

TEST(BackKey, EachStatePressesItsOwnWayOut) {
    // An empty name stands for a state in which the key has no button to press.
    struct Case {
        State state;
        const char* button;
    } cases[] = {
        {State::GAME, "game.OnPause"},        {State::STORE, "store.OnClose"},  {State::MORE, "more.OnClose"},
        {State::WHEEL, "wheel.OnClose"},      {State::REVIVE, "revive.OnClose"}, {State::PROMOTION, "promotion.OnClose"},
        {State::FINISH, "finish.OnMore"},     {State::MENU, ""},                {State::NONE, ""},
        {State::LOSE, ""},                    {State::GAMEWIN, ""},             {State::READY, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Scene::BackKey::ButtonFor(c.state), c.button) << Kiv::Application::StateName(c.state);
}

TEST(BackKey, EscapeThroughARunNeverLeavesAnEmptyScreen) {
    Tests::DriverSession driver;
    // The script presses escape five times: once at home, once to pause, once to resume, and twice
    // after the lost run has reached its result screen. A state command follows each press, after
    // some frames for the change to take effect.
    const auto answers = driver.Run({"until MENU 60", "key escape", "frames 30", "state",        // 0-3: home stays
                                     "tap menu.OnStart", "frames 120", "key escape", "frames 30",  // 4-7: pauses
                                     "state", "key escape", "frames 60", "state",                  // 8-11: resumes
                                     "change LOSE", "until FINISH 600", "ads viewer close", "frames 120", "state",
                                     "key escape", "frames 60", "state", "key escape", "frames 60", "state", "quit"},
                                    kStart);
    // Stops the test here if an answer is absent, since the indexing below reaches up to 22.
    ASSERT_EQ(answers.size(), 24u);
    const Json& home = answers[3];
    EXPECT_EQ(home["state"], "MENU");
    EXPECT_TRUE(Has(home["screens"], "menu")) << home;

    const Json& paused = answers[8];
    EXPECT_EQ(paused["state"], "GAME");
    EXPECT_TRUE(paused["paused"]);
    EXPECT_TRUE(Has(paused["popups"], "pause")) << paused;
    const Json& resumed = answers[11];
    EXPECT_FALSE(resumed["paused"]);
    EXPECT_TRUE(resumed["popups"].empty()) << resumed;
    // The third coordinate has grown since the pause, which shows that the ball moves again and
    // that the popup did not merely vanish.
    EXPECT_GT(resumed["ball"]["position"][2].get<double>(), paused["ball"]["position"][2].get<double>());

    // The result screen goes home or stays; the loss is never replayed, so the mission counts
    // the run once.
    const Json& finished = answers[16];
    // This state is the baseline for the two comparisons below, so the test ends if the run has
    // not finished.
    ASSERT_EQ(finished["state"], "FINISH") << finished;
    // Answers 19 and 22 follow the first and the second escape on the result screen. Either state
    // is accepted, but some screen must be showing.
    for (const Json* after : {&answers[19], &answers[22]}) {
        EXPECT_TRUE((*after)["state"] == "FINISH" || (*after)["state"] == "MENU") << *after;
        EXPECT_FALSE((*after)["screens"].empty()) << *after;
        EXPECT_EQ((*after)["mission"]["values"], finished["mission"]["values"]) << *after;
        // An unchanged best score and unchanged mission values show that neither press counted the
        // run again.
        EXPECT_EQ((*after)["counter"]["best"], finished["counter"]["best"]);
    }
}

TEST(BackKey, DriverRefusesUnknownKeys) {
    Tests::DriverSession driver;
    // Covers an unknown key name, a known key with a surplus word, and a valid key. A refused
    // command still gives an answer and the session goes on, hence four answers.
    const auto answers = driver.Run({"key pgup", "key escape sideways", "key tab", "quit"});
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[0]["ok"]);
    // The error has to name the rejected key, so that a script's writer can find the mistake.
    EXPECT_NE(answers[0]["error"].get<std::string>().find("pgup"), std::string::npos) << answers[0];
    EXPECT_FALSE(answers[1]["ok"]);
    EXPECT_TRUE(answers[2]["ok"]);
}
