// A drawn gameplay frame as a player gets it: an autoplayed ENDLESS run drawn offscreen at
// 540 x 960 with vsync and the frame cap off, restarted from the home screen's start button,
// timing only frames in GAME (logic, physics, drawing and the wait for the rasteriser). Reports
// draw calls and program switches per frame. Run: build/Bench/GameplayRenderBench, and with
// LP_NUM_THREADS=2 for a machine whose software rasteriser has two threads. With
// STAIRFALL_TRACE_ALLOCATIONS set, the call stack of every allocation counted goes to standard error.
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
#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Core/Log.h"
#include "Kiv/Application/Controller.h"

namespace {

using Kiv::Application::State;
using Steady = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmFrames = 3000;
constexpr int kMeasuredFrames = 3000;

void EndlessDrawnFrame(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const std::filesystem::path prefs =
        std::filesystem::temp_directory_path() / ("stairfall-render-bench-" + std::to_string(::getpid()) + ".db");
    {
        App::Options options;
        options.seed = 1;
        options.prefs = prefs.string();
        options.vsync = false;
        std::unique_ptr<App::Platform> platform = App::Platform::Open(options);
        auto* graphics = platform != nullptr ? dynamic_cast<Engine::Gles3Graphics*>(platform->graphics.get()) : nullptr;
        if (graphics == nullptr) {
            state.SkipWithError("no offscreen OpenGL ES 3 context");
            return;
        }
        // Frames of exactly 1/60 s: the same run is drawn whatever the machine's speed.
        App::Game game(options, std::move(*platform));
        game.GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
        App::AutoplayRunner runner(game, Kiv::Application::GameType::ENDLESS);
        for (int i = 0; i < kWarmFrames; ++i) {
            runner.Step();
            game.Frame(kFrame);
        }
        Bench::FrameTimes frames(kMeasuredFrames);
        double drawCalls = 0.0, programSwitches = 0.0, maxDrawCalls = 0.0;
        std::size_t allocations = 0;
        const int orphansBefore = graphics->StreamOrphans();
        const bool trace = std::getenv("STAIRFALL_TRACE_ALLOCATIONS") != nullptr;
        for (auto _ : state) {
            for (int i = 0; i < kMeasuredFrames; ++i) {
                runner.Step();
                const bool playing = game.GetController().state == State::GAME;
                const std::size_t before = Bench::allocations.load();
                const Steady::time_point start = Steady::now();
                Bench::traceAllocations = trace && playing;
                game.Frame(kFrame);
                graphics->Finish();
                Bench::traceAllocations = false;
                const Steady::time_point end = Steady::now();
                if (!playing) continue;
                allocations += Bench::allocations.load() - before;
                frames.Add(std::chrono::duration<double, std::milli>(end - start).count());
                drawCalls += graphics->DrawCalls();
                programSwitches += graphics->ProgramSwitches();
                maxDrawCalls = std::max(maxDrawCalls, static_cast<double>(graphics->DrawCalls()));
            }
        }
        const double count = std::max(frames.Count(), 1);
        frames.Report(state, "ms");
        state.counters["game_frames"] = frames.Count();
        state.counters["draw_calls"] = drawCalls / count;
        state.counters["draw_calls_max"] = maxDrawCalls;
        state.counters["program_switches"] = programSwitches / count;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / count;
        state.counters["stream_orphans_per_frame"] =
            static_cast<double>(graphics->StreamOrphans() - orphansBefore) / static_cast<double>(kMeasuredFrames);
    }
    std::filesystem::remove(prefs);
}
BENCHMARK(EndlessDrawnFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
