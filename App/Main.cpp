/*
 * Reads the options, then hands over to the demo, the driver or the plain game loop. The loop runs
 * the same steps windowed and headless; only the source of the frame time and the default length
 * differ. The exit code is 2 for bad options and 1 when resources, start or a screenshot fail.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "App/AutoplayRunner.h"
#include "App/DemoRunner.h"
#include "App/Driver.h"
#include "App/Game.h"
#include "App/Options.h"
#include "App/WindowedStart.h"
#include "Engine/Platform/ResourceRoot.h"
#include "Scene/ButtonDirectory.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// A half-second stall moves the game on by 0.1 s, not 0.5.
constexpr double kLongestFrame = 0.1;
constexpr int kHeadlessDefaultFrames = 600;

// Headless frames are exactly 1/60 s so seeded runs repeat; windowed ones follow the clock,
// capped so a stall does not jump the game ahead.
int Run(const App::Options& options, std::chrono::steady_clock::time_point launch) {
    std::unique_ptr<App::Game> started =
        options.headless ? std::make_unique<App::Game>(options) : App::StartWindowed(options);
    if (started == nullptr) return 1;
    App::Game& game = *started;
    // The runner starts runs itself and plays them back to back, so a plain autoplayed run
    // measures play, not the home screen.
    std::unique_ptr<App::AutoplayRunner> runner;
    if (options.autoplay) runner = std::make_unique<App::AutoplayRunner>(game);
    // Zero means no limit: a windowed run without a frame count lasts until the player quits,
    // while a headless one stops after 600.
    const int frames = options.frames > 0 ? options.frames : (options.headless ? kHeadlessDefaultFrames : 0);
    using Steady = std::chrono::steady_clock;
    Steady::time_point last = Steady::now();
    bool homeShown = false;
    for (int frame = 0; (frames == 0 || frame < frames) && !game.QuitRequested(); ++frame) {
        game.WaitForNextFrame();
        const Steady::time_point now = Steady::now();
        const double delta =
            options.headless ? kFrame : std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
        last = now;
        // Requested just before the last frame, as the picture is taken while that frame is drawn:
        // with 10 frames, at index 9.
        if (frame + 1 == frames && !options.screenshot.empty()) game.RequestScreenshot(options.screenshot);
        // Before the frame, so the runner's input takes effect in it.
        if (runner) runner->Step();
        game.Frame(delta);
        if (frame < options.frameTimes) {
            // Counted from after the wait for the frame's turn, so the frame cap does not inflate
            // it.
            const double took = std::chrono::duration<double, std::milli>(Steady::now() - now).count();
            std::fprintf(stderr, "stairfall: frame %d took %.2f ms\n", frame + 1, took);
        }
        // Reported once, on the first frame where the start button exists and can be pressed.
        if (!homeShown && game.GetController().state == Kiv::Application::State::MENU &&
            game.Buttons().Find("menu.OnStart") != nullptr &&
            Scene::ButtonDirectory::IsLive(*game.Buttons().Find("menu.OnStart"))) {
            homeShown = true;
            std::fprintf(stderr, "stairfall: home screen interactive %.0f ms after start (frame %d)\n",
                         std::chrono::duration<double, std::milli>(Steady::now() - launch).count(), frame + 1);
        }
    }
    game.Shutdown();
    // Checked after the save, so a failed picture costs no progress.
    if (!game.ScreenshotsWritten()) return 1;
    if (options.headless)
        std::fprintf(stderr, "stairfall: ran %d headless frames; state %s; %d autoplayed runs\n", frames,
                     std::string(Kiv::Application::StateName(game.GetController().state)).c_str(),
                     runner ? runner->Runs() : 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so the reported start time includes option parsing and loading.
    const auto launch = std::chrono::steady_clock::now();
    const App::ParsedOptions parsed = App::ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "stairfall: %s\n", parsed.error.c_str());
        return 2;
    }
    const App::Options& options = parsed.options;
    // Help and version are answered before the resources are looked for, so they work without
    // them.
    if (options.help) {
        std::fputs(App::HelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(App::VersionText().c_str(), stdout);
        return 0;
    }
    if (Engine::FindResourceRoot().empty()) {
        std::fprintf(stderr, "stairfall: %s\n", Engine::MissingResourcesMessage().c_str());
        return 1;
    }
    if (options.demo) return App::RunDemo(options);
    if (options.drive) return App::Driver(options).Run(std::cin, std::cout);
    return Run(options, launch);
}
