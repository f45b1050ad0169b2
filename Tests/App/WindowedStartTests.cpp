#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "App/Game.h"
#include "App/Platform.h"
#include "App/StateReport.h"
#include "App/WindowedStart.h"
#include "Engine/Backends/Sdl/SdlRumble.h"
#include "Engine/Backends/Sqlite/SqlitePreferenceStore.h"
#include "Kiv/Platform/Vibration.h"
#include "Support/AppFixture.h"
#include "Support/LeakCheckOff.h"
#include "Support/TestFolder.h"

namespace {

using Kiv::Application::State;

App::Options WindowedOptions(const TestFolder& folder) {
    App::Options options;
    options.seed = 3;
    options.clock = 1798018200;
    options.vsync = false;
    options.prefs = (folder / "prefs.db").string();
    return options;
}

// The home screen, then a run started from it: what the driver's `state` reports at the end.
nlohmann::json PlayToARun(App::Game& game) {
    for (int i = 0; i < 120; ++i) game.Frame(Tests::AppFixture::kFrame);
    EXPECT_EQ(game.GetController().state, State::MENU);
    game.Buttons().Find("menu.OnStart")->OnPointerClick({});
    for (int i = 0; i < 150; ++i) game.Frame(Tests::AppFixture::kFrame);
    EXPECT_EQ(game.GetController().state, State::GAME);
    return App::StateReport(game);
}

// Built on another thread while the window opens, the game plays exactly as one built after the
// window, and runs on the window's services: its screen size, its vibrator, its store.
TEST(WindowedStart, TheGameBuiltBesideTheWindowPlaysAsOneBuiltAfterIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    [[maybe_unused]] Tests::LeakCheckOff driver;
    TestFolder afterFolder, besideFolder;
    std::optional<nlohmann::json> after;
    {
        const App::Options options = WindowedOptions(afterFolder);
        std::unique_ptr<App::Platform> platform = App::Platform::Open(options);
        if (platform == nullptr) GTEST_SKIP() << "no offscreen OpenGL ES context on this machine";
        App::Game game(options, std::move(*platform));
        after = PlayToARun(game);
    }

    const App::Options options = WindowedOptions(besideFolder);
    std::unique_ptr<App::Game> game = App::StartWindowed(options);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetDevice().screenSize, Engine::Vec2(540, 960));
    EXPECT_EQ(PlayToARun(*game), *after);

    ASSERT_NE(dynamic_cast<Engine::SdlRumble*>(&game->GetVibrator()), nullptr);
    const int32_t pulses = game->GetVibrator().Count();
    Kiv::Platform::VibrationThrottle unthrottled;
    Kiv::Platform::Vibration::VibrateThrough(unthrottled);
    EXPECT_EQ(game->GetVibrator().Count(), pulses + 1);
    game->Shutdown();
    EXPECT_TRUE(std::filesystem::exists(options.prefs));
}

// A window that cannot open ends the start with a message and no game; the game built beside it
// is dropped without saving what its build wrote, so the next start finds the store as it was.
TEST(WindowedStart, NoWindowGivesNoGame) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string restore = previous != nullptr ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    TestFolder folder;
    testing::internal::CaptureStderr();
    const std::unique_ptr<App::Game> game = App::StartWindowed(WindowedOptions(folder));
    const std::string log = testing::internal::GetCapturedStderr();
    if (previous != nullptr) setenv("SDL_VIDEODRIVER", restore.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(game, nullptr);
    EXPECT_NE(log.find("no window could be opened"), std::string::npos) << log;
    EXPECT_TRUE(Engine::SqlitePreferenceStore(folder / "prefs.db").Entries().empty());
}

}  // namespace
