#include <cstdio>
#include <iostream>

#include "App/DemoRunner.h"
#include "App/Driver.h"
#include "App/Game.h"
#include "App/Options.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHeadlessDefaultFrames = 600;

// Until the window arrives, the game runs headless for a number of frames and reports.
int RunHeadless(const App::Options& options) {
    App::Game game(options);
    const int frames = options.frames > 0 ? options.frames : kHeadlessDefaultFrames;
    for (int i = 0; i < frames; ++i) game.Frame(kFrame);
    game.Shutdown();
    std::fprintf(stderr, "stairfall: ran %d headless frames; state %s\n", frames,
                 std::string(Kiv::Application::StateName(game.GetController().state)).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const App::ParsedOptions parsed = App::ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "stairfall: %s\n", parsed.error.c_str());
        return 2;
    }
    const App::Options& options = parsed.options;
    if (options.help) {
        std::fputs(App::HelpText(), stdout);
        return 0;
    }
    if (options.demo) return App::RunDemo(options);
    if (options.drive) return App::Driver(options).Run(std::cin, std::cout);
    return RunHeadless(options);
}
