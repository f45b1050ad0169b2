#include <gtest/gtest.h>

#include <climits>

#include "Engine/Backends/Sqlite/SqlitePreferenceStore.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Entities/Streaks.h"
#include "Kiv/Node_Physics.h"
#include "Support/AppFixture.h"

using Kiv::Application::State;

namespace {

// Starts the game on a store that already holds `entries`.
void StartOn(Tests::AppFixture& f, const std::vector<Engine::PreferenceEntry>& entries) {
    f.game.reset();
    {
        Engine::SqlitePreferenceStore store(f.options.prefs);
        for (const auto& entry : entries) store.SetInt(entry.key, std::get<int32_t>(entry.value));
        ASSERT_TRUE(store.Save());
    }
    f.game = std::make_unique<App::Game>(f.options);
}

}  // namespace

// A valid store holding values no play could reach: they are read within sane ranges and the
// sums on them stop at the limits, so a run on them neither overflows nor misbehaves.
TEST(HostileNumbers, ExtremeStoredNumbersAreHeldInRange) {
    for (int32_t extreme : {INT32_MAX, INT32_MIN}) {
        Tests::AppFixture f;
        StartOn(f, {{"values.level", extreme},
                    {"values.currency", extreme},
                    {"values.score.best", extreme},
                    {"missions.index", extreme},
                    {"missions.skipped", extreme}});
        ASSERT_TRUE(f.Until(State::MENU)) << extreme;
        auto& counter = *f.C().counter;
        EXPECT_GE(counter.values.level, 1);
        EXPECT_GE(counter.values.currency, 0);
        EXPECT_GT(counter.values.levelDistance, 0.0f) << extreme;
        const auto& missions = *f.C().controllers.mission;
        EXPECT_GE(missions.GetCurrentMission()->index, 1);
        EXPECT_GE(missions.GetCompleteMissions(), 0);

        counter.OnCurrency(INT32_MAX);
        counter.OnCurrency(1);
        EXPECT_EQ(counter.values.currency, INT32_MAX) << "gems stop at the limit";
        f.C().ChangeState(State::GAME, 0);
        f.Frames(120);
        f.C().ChangeState(State::LOSE, 0);
        f.Frames(120);
        EXPECT_GE(f.C().counter->values.score.best, 0);
    }
}

// A runaway ball speed (a physics glitch) adds a few streaks a frame, not speed / 50 of them.
TEST(HostileNumbers, ARunawayBallSpeedAddsAFewStreaksAFrame) {
    Tests::AppFixture f;
    ASSERT_TRUE(f.Until(State::MENU));
    f.C().ChangeState(State::GAME, 0);
    f.Frames(2);
    const Kiv::Application::Entities::Streaks& streaks = *f.C().environment->streaks;
    const int32_t before = streaks.Count();
    f.C().environment->UpdateParticles();
    Kiv::Node_Physics::SetVelocity(f.C().character, 0.0, -1e30, 1e30);
    f.C().environment->UpdateParticles();
    EXPECT_LE(streaks.Count() - before, 12);
}
