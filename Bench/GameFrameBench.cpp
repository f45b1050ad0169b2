// The headless game's frame as a player gets it: autoplayed ENDLESS and NORMAL runs, each
// restarted from the home screen's start button, timing only the frames spent in GAME. The
// bot's steering is timed apart (it stands in for a player), and heap allocations are counted
// for both. Run: build/Bench/GameFrameBench (pin it: taskset -c 2 build/Bench/GameFrameBench)
// With STAIRFALL_TRACE_ALLOCATIONS set, the call stack of every allocation counted on a game's
// frame goes to standard error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "AllocationCounter.h"
#include "FrameTimes.h"
#include "App/AutoplayRunner.h"
#include "App/Game.h"
#include "Engine/Core/Log.h"
#include "Kiv/Application/Controller.h"

namespace {

using Kiv::Application::GameType;
using Kiv::Application::State;
using Steady = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
// Frames played before measuring: several runs, so pools, the track and the physics are warm.
constexpr int kWarmFrames = 12000;
constexpr int kMeasuredFrames = 30000;

void PlayedFrame(benchmark::State& state, GameType mode) {
    Engine::Log::SetQuiet(true);
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("stairfall-bench-" + std::to_string(::getpid()) + ".db");
    {
        App::Options options;
        options.headless = true;
        options.seed = 1;
        options.prefs = prefs.string();
        App::Game game(options);
        // No rewarded adverts: a lost run goes to its follow-up screens, not to a revive offer.
        game.GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
        App::AutoplayRunner runner(game, mode);
        for (int i = 0; i < kWarmFrames; ++i) {
            runner.Step();
            game.Frame(kFrame);
        }
        Bench::FrameTimes frames(kMeasuredFrames), bot(kMeasuredFrames);
        std::size_t gameAllocations = 0, botAllocations = 0;
        const int runsBefore = runner.Runs();
        const bool trace = std::getenv("STAIRFALL_TRACE_ALLOCATIONS") != nullptr;
        for (auto _ : state) {
            for (int i = 0; i < kMeasuredFrames; ++i) {
                const bool playing = game.GetController().state == State::GAME;
                const std::size_t a0 = Bench::allocations.load();
                const Steady::time_point start = Steady::now();
                runner.Step();
                const Steady::time_point steered = Steady::now();
                const std::size_t a1 = Bench::allocations.load();
                Bench::traceAllocations = trace && playing;
                game.Frame(kFrame);
                Bench::traceAllocations = false;
                const Steady::time_point end = Steady::now();
                if (!playing) continue;
                botAllocations += a1 - a0;
                gameAllocations += Bench::allocations.load() - a1;
                bot.Add(std::chrono::duration<double, std::micro>(steered - start).count());
                frames.Add(std::chrono::duration<double, std::micro>(end - steered).count());
            }
        }
        frames.Report(state, "us");
        bot.Report(state, "us", "bot_");
        state.counters["game_frames"] = static_cast<double>(frames.Count());
        state.counters["runs"] = runner.Runs() - runsBefore;
        state.counters["allocs_per_frame"] = static_cast<double>(gameAllocations) / static_cast<double>(frames.Count());
        state.counters["bot_allocs_per_frame"] = static_cast<double>(botAllocations) / static_cast<double>(frames.Count());
    }
    std::filesystem::remove(prefs);
}

void EndlessFrame(benchmark::State& state) { PlayedFrame(state, GameType::ENDLESS); }
void NormalFrame(benchmark::State& state) { PlayedFrame(state, GameType::NORMAL); }
BENCHMARK(EndlessFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NormalFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
