// Frame time of the engine demo drawn offscreen at 540 x 960, the time from launching the demo
// to its first drawn frame, and from launching the game (a fresh store) to the first frame of
// its home screen that takes taps, with the longest frame after that one among the game's first
// 30 (without the frame cap's wait). Run: build/Bench/RenderBench
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "App/DemoScene.h"
#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Backends/Null/NullAudioDevice.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/ResourceRoot.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/Effects.h"
#include "Engine/Scene/Scene.h"

extern char** environ;

namespace {

using Steady = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// One frame of the demo as the game runs it: hooks, effects, sound, drawing, showing.
void DemoFrame(Engine::Scene& scene, Engine::Clock& clock, Engine::AudioDevice& audio, Engine::Gles3Graphics& graphics,
               Engine::Window& window) {
    constexpr float kDelta = 1.0f / 60.0f;
    clock.Advance(kDelta);
    scene.RunBegins();
    scene.RunTicks();
    scene.RunLateTicks();
    Engine::Effects::Advance(scene, kDelta);
    audio.Update(scene, kDelta);
    graphics.Draw(scene);
    window.Present();
    graphics.Finish();
}

void DemoFrameTime(benchmark::State& state) {
    Engine::Log::SetQuiet(true);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::WindowOptions options;
    options.vsync = false;
    options.capFrameRate = false;
    auto window = Engine::SdlWindow::Open(options);
    auto graphics = window != nullptr ? Engine::Gles3Graphics::Create(*window) : nullptr;
    if (graphics == nullptr) {
        state.SkipWithError("no offscreen OpenGL ES 3 context");
        return;
    }
    const Engine::Resources resources(Engine::DefaultResourceRoot());
    Engine::AssetRegistry assets(resources);
    Engine::NullAudioDevice audio;
    Engine::Clock clock;
    Engine::Scene scene;
    App::BuildDemoScene(scene, assets, clock);
    for (int i = 0; i < 60; ++i) DemoFrame(scene, clock, audio, *graphics, *window);  // uploads, shader variants

    std::vector<double> milliseconds;
    milliseconds.reserve(static_cast<std::size_t>(state.max_iterations));
    const std::size_t allocationsBefore = Bench::allocations.load();
    for (auto _ : state) {
        const Steady::time_point start = Steady::now();
        DemoFrame(scene, clock, audio, *graphics, *window);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(Bench::allocations.load() - allocationsBefore) / static_cast<double>(milliseconds.size());
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
}
BENCHMARK(DemoFrameTime)->Iterations(600)->Unit(benchmark::kMillisecond);

// Starts the program offscreen with `arguments` and waits for `marker` in its standard error;
// the time counts from the spawn. With `output`, the whole standard error is kept there.
double LaunchOnce(const std::string& program, const std::vector<std::string>& arguments, const std::string& marker,
                  std::string* output = nullptr) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const Steady::time_point start = Steady::now();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    double elapsed = -1.0;
    if (spawned == 0) {
        std::string seen;
        char buffer[512];
        ssize_t got = 0;
        while (elapsed < 0.0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
            seen.append(buffer, static_cast<std::size_t>(got));
            if (seen.find(marker) != std::string::npos)
                elapsed = std::chrono::duration<double, std::milli>(Steady::now() - start).count();
        }
        while (output != nullptr && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) seen.append(buffer, static_cast<std::size_t>(got));
        if (output != nullptr) *output = seen;
        waitpid(child, nullptr, 0);
    }
    close(pipeEnds[0]);
    return elapsed;
}

// The longest frame after the one that made the home screen take taps, from the game's
// "home screen interactive ... (frame K)" and "frame N took X ms" lines; -1 without them.
double WorstFrameAfterHome(const std::string& log) {
    const std::size_t home = log.find("home screen interactive");
    const std::size_t open = home == std::string::npos ? home : log.find("(frame ", home);
    if (open == std::string::npos) return -1.0;
    const int homeFrame = std::atoi(log.c_str() + open + 7);
    double worst = -1.0;
    for (std::size_t at = log.find("stairfall: frame "); at != std::string::npos; at = log.find("stairfall: frame ", at + 1)) {
        int frame = 0;
        double took = 0.0;
        if (std::sscanf(log.c_str() + at, "stairfall: frame %d took %lf ms", &frame, &took) == 2 && frame > homeFrame)
            worst = std::max(worst, took);
    }
    return worst;
}

// With `frameTimes`, the game logs its first frames' times and the longest one after the home
// screen took taps is reported too (median and worst over the launches).
void Launches(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& marker,
              bool frameTimes = false) {
    const std::string program = (ProgramFolder().parent_path() / "stairfall").string();
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / ("stairfall-launch-" + std::to_string(::getpid()) + ".db");
    std::vector<std::string> withPrefs = arguments;
    withPrefs.insert(withPrefs.end(), {"--prefs", prefs.string()});
    std::vector<double> milliseconds, worstAfterHome;
    for (auto _ : state) {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
        std::string log;
        const double elapsed = LaunchOnce(program, withPrefs, marker, frameTimes ? &log : nullptr);
        if (elapsed < 0.0) {
            state.SkipWithError(("no '" + marker + "' report (no offscreen GL?)").c_str());
            return;
        }
        milliseconds.push_back(elapsed);
        if (frameTimes) worstAfterHome.push_back(WorstFrameAfterHome(log));
    }
    if (frameTimes) {
        state.counters["after_home_worst_frame_median_ms"] = Percentile(worstAfterHome, 0.5);
        state.counters["after_home_worst_frame_max_ms"] = Percentile(worstAfterHome, 1.0);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
    state.counters["max_ms"] = Percentile(milliseconds, 1.0);
}

void LaunchToFirstFrame(benchmark::State& state) { Launches(state, {"--demo", "--frames", "1"}, "first frame shown"); }
BENCHMARK(LaunchToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

void LaunchToInteractiveHome(benchmark::State& state) {
    Launches(state, {"--frames", "60", "--frame-times", "30"}, "home screen interactive", true);
}
BENCHMARK(LaunchToInteractiveHome)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
