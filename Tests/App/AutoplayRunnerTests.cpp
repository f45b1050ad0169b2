#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "App/AutoplayRunner.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Engine/Ads/AdTypes.h"
#include "Kiv/Application/Counter.h"
#include "Support/AppFixture.h"

using Kiv::Application::GameType;
using Kiv::Application::State;

namespace {

// Plays `frames` frames through the runner and returns the states passed through, in order;
// `afterFrame` runs after each frame.
std::vector<State> Play(Tests::AppFixture& f, App::AutoplayRunner& runner, int frames,
                        const std::function<void()>& afterFrame = [] {}) {
    std::vector<State> states{f.C().state};
    for (int i = 0; i < frames; ++i) {
        runner.Step();
        f.Frames(1);
        afterFrame();
        if (f.C().state != states.back()) states.push_back(f.C().state);
    }
    return states;
}

}  // namespace

// Each run starts from the home screen, in the mode asked for, and the runner gets back there
// after a run by itself, whichever way the run ended.
TEST(AutoplayRunner, PlaysRunsBackToBackFromTheHomeScreen) {
    for (const GameType mode : {GameType::ENDLESS, GameType::NORMAL}) {
        Tests::AppFixture f;
        f.game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
        App::AutoplayRunner runner(*f.game, mode);
        int calendarFrames = 0, coveredRunFrames = 0;
        const std::vector<State> states = Play(f, runner, 12000, [&] {
            const bool calendar = f.C().screens.promotion->IsShown();
            calendarFrames += calendar ? 1 : 0;
            coveredRunFrames += calendar && f.C().state == State::GAME ? 1 : 0;
        });
        EXPECT_GE(runner.Runs(), 2) << static_cast<int>(mode);
        // The daily calendar falls due a minute after the first launch and comes up after a
        // lost run (surely within the ENDLESS runs): the runner claims and closes it rather than
        // playing under it, in either mode.
        if (mode == GameType::ENDLESS) {
            EXPECT_GT(calendarFrames, 0);
        }
        EXPECT_EQ(coveredRunFrames, 0) << static_cast<int>(mode);
        int runs = 0;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i] != State::GAME) continue;
            ++runs;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(states[i - 1], State::MENU) << "run " << runs << " did not start from the home screen";
        }
        EXPECT_EQ(runs, runner.Runs());
        EXPECT_EQ(f.C().counter->gameType, mode);
    }
}

// Without a mode the runner plays whatever the home screen has selected.
TEST(AutoplayRunner, KeepsTheSelectedModeWhenNoneIsAsked) {
    Tests::AppFixture f;
    ASSERT_TRUE(f.Until(State::MENU));
    f.C().ChangeGameType(GameType::ENDLESS);
    App::AutoplayRunner runner(*f.game);
    Play(f, runner, 120);
    EXPECT_EQ(f.C().state, State::GAME);
    EXPECT_EQ(f.C().counter->gameType, GameType::ENDLESS);
}
