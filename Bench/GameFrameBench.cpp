// The headless game's frame as a player gets it: autoplayed ENDLESS and NORMAL runs, each
// restarted from the home screen's start button, timing only the frames spent in GAME. The
// bot's steering is timed apart (it stands in for a player), and heap allocations are counted
// for both. Run: build/Bench/GameFrameBench (pin it: taskset -c 2 build/Bench/GameFrameBench)
// With STAIRFALL_TRACE_ALLOCATIONS set, the call stack of every allocation counted on a game's
// frame goes to standard error. The session is played a second time, and the `replayed_`
// figures take each frame's lower time of the two.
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

// What one seeded session measured: per GAME frame, the game's time and the bot's, in order.
struct Session {
    Bench::FrameTimes frames{kMeasuredFrames}, bot{kMeasuredFrames};
    std::size_t gameAllocations = 0, botAllocations = 0;
    int runs = 0;
};

Session Play(GameType mode) {
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("stairfall-bench-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(prefs);
    Session session;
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
        const int runsBefore = runner.Runs();
        const bool trace = std::getenv("STAIRFALL_TRACE_ALLOCATIONS") != nullptr;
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
            session.botAllocations += a1 - a0;
            session.gameAllocations += Bench::allocations.load() - a1;
            session.bot.Add(std::chrono::duration<double, std::micro>(steered - start).count());
            session.frames.Add(std::chrono::duration<double, std::micro>(end - steered).count());
        }
        session.runs = runner.Runs() - runsBefore;
    }
    std::filesystem::remove(prefs);
    return session;
}

void PlayedFrame(benchmark::State& state, GameType mode) {
    Engine::Log::SetQuiet(true);
    Session first;
    for (auto _ : state) first = Play(mode);
    first.frames.Report(state, "us");
    first.bot.Report(state, "us", "bot_");
    const double count = static_cast<double>(first.frames.Count());
    state.counters["game_frames"] = count;
    state.counters["runs"] = first.runs;
    state.counters["allocs_per_frame"] = static_cast<double>(first.gameAllocations) / count;
    state.counters["bot_allocs_per_frame"] = static_cast<double>(first.botAllocations) / count;
    // The same seeded session again: each frame's lower time of the two leaves out most of what
    // the machine adds now and then (interrupts, a neighbour's cache traffic), which on a shared
    // or virtual machine makes up much of the raw p99. Reported beside the raw figures.
    const Session second = Play(mode);
    if (second.frames.Count() == first.frames.Count())
        first.frames.LowerOfEach(second.frames).Report(state, "us", "replayed_");
    else
        state.SkipWithError("the replayed session played other frames; seeded play no longer repeats");
}

void EndlessFrame(benchmark::State& state) { PlayedFrame(state, GameType::ENDLESS); }
void NormalFrame(benchmark::State& state) { PlayedFrame(state, GameType::NORMAL); }
BENCHMARK(EndlessFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NormalFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
