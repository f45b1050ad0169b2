#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "AllocationCounter.h"
#include "App/AutoplayBot.h"
#include "App/Game.h"
#include "Engine/Core/Log.h"
#include "Kiv/Application/Controller.h"

namespace {

using Kiv::Application::State;

constexpr double kFrame = 1.0 / 60.0;

// A headless game (logic, physics, no drawing) played by the autoplay bot; a lost or won run
// is restarted at once, so every measured frame is a frame of play or of its follow-up. The
// game's frame is timed apart from the bot's steering: the bot stands in for a player.
struct AutoplayedGame {
    AutoplayedGame() {
        Engine::Log::SetQuiet(true);
        prefs = std::filesystem::temp_directory_path() / ("stairfall-bench-" + std::to_string(::getpid()) + ".db");
        App::Options options;
        options.headless = true;
        options.seed = 1;
        options.prefs = prefs.string();
        game = std::make_unique<App::Game>(options);
        bot = std::make_unique<App::AutoplayBot>(*game);
        while (game->GetController().state != State::MENU) game->Frame(kFrame);
        game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
        Restart();
    }
    ~AutoplayedGame() {
        game.reset();
        std::filesystem::remove(prefs);
    }
    void Restart() { game->GetController().ChangeState(State::GAME, 0); }
    /// One frame; returns the seconds the game's frame took.
    double Frame() {
        Kiv::Application::Controller& c = game->GetController();
        // Two seconds after a run ends (the follow-up screens wait for a player), play again.
        idle = c.state == State::GAME ? 0 : idle + 1;
        if (idle > 120) {
            c.state = State::FINISH;
            Restart();
        }
        playing += c.state == State::GAME;
        const Clock::time_point start = Clock::now();
        bot->Steer();
        const Clock::time_point steered = Clock::now();
        game->Frame(kFrame);
        const Clock::time_point end = Clock::now();
        botSeconds += std::chrono::duration<double>(steered - start).count();
        return std::chrono::duration<double>(end - steered).count();
    }

    using Clock = std::chrono::steady_clock;
    int idle = 0;
    int64_t playing = 0;
    double botSeconds = 0.0;

    std::filesystem::path prefs;
    std::unique_ptr<App::Game> game;
    std::unique_ptr<App::AutoplayBot> bot;
};

void AutoplayFrame(benchmark::State& state) {
    AutoplayedGame run;
    for (int i = 0; i < 12000; ++i) run.Frame();  // warm the pools over several runs, the track and the physics
    const std::size_t before = Bench::allocations.load();
    const int64_t playingBefore = run.playing;
    const double botBefore = run.botSeconds;
    int64_t frames = 0;
    for (auto _ : state) {
        state.SetIterationTime(run.Frame());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::allocations.load() - before) / static_cast<double>(frames));
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["playing_share"] =
        benchmark::Counter(static_cast<double>(run.playing - playingBefore) / static_cast<double>(frames));
    state.counters["bot_us_per_frame"] = benchmark::Counter((run.botSeconds - botBefore) * 1e6 / static_cast<double>(frames));
}
// Time: the game's frame alone; allocations count the bot's steering too.
BENCHMARK(AutoplayFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
