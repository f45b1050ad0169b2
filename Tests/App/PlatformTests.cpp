#include <gtest/gtest.h>

#include <cstdlib>

#include "App/Game.h"
#include "App/Platform.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Support/OffscreenGraphics.h"
#include "Support/TestFolder.h"

namespace {

using Engine::WindowState;

// A real window on the offscreen driver opens at the size the last start left, and the game
// keeps what the player changed (F11 here) for the next one; --window wins over the memory
// and opens a window even when the last start ended in fullscreen.
TEST(PlatformWindowState, TheWindowOpensAsItWasLeft) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    TestFolder folder;
    App::Options options;
    options.seed = 1;
    options.prefs = (folder / "prefs.db").string();
    const std::string statePath = App::Platform::WindowStatePath(options);
    EXPECT_EQ(statePath, (folder / "prefs.window").string());
    ASSERT_TRUE((WindowState{300, 600, false}).Save(statePath));

    [[maybe_unused]] Tests::LeakCheckOff driver;
    {
        std::unique_ptr<App::Platform> platform = App::Platform::Open(options);
        if (platform == nullptr) GTEST_SKIP() << "no offscreen window on this machine";
        EXPECT_EQ(platform->window->DrawableSize(), Engine::Vec2(300, 600));
        App::Game game(options, std::move(*platform));
        game.Frame(1.0 / 60.0);
        Engine::InputEvent f11;
        f11.type = Engine::InputEvent::Type::KEY_DOWN;
        f11.key = Engine::Key::F11;
        game.Inject(f11);
        game.Shutdown();
    }
    EXPECT_EQ(WindowState::Load(statePath), (WindowState{300, 600, true}));

    options.windowWidth = 800;
    options.windowHeight = 450;
    {
        std::unique_ptr<App::Platform> platform = App::Platform::Open(options);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->window->DrawableSize(), Engine::Vec2(800, 450));
        platform->SaveWindowState();
    }
    EXPECT_EQ(WindowState::Load(statePath), (WindowState{800, 450, false}));
}

TEST(PlatformWindowState, HeadlessRunsKeepNoWindowState) {
    TestFolder folder;
    App::Options options;
    options.headless = true;
    options.prefs = (folder / "prefs.db").string();
    App::Platform::Open(options)->SaveWindowState();
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.window"));
}

}  // namespace

// Without vsync nothing should hold frames back: the window's own frame cap goes with it.
TEST(Platform, NoVsyncAlsoDropsTheFrameCap) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    for (const bool vsync : {true, false}) {
        App::Options options;
        options.vsync = vsync;
        [[maybe_unused]] Tests::LeakCheckOff driver;
        std::unique_ptr<App::Platform> platform = App::Platform::Open(options);
        if (platform == nullptr) GTEST_SKIP() << "no offscreen OpenGL ES 3 context on this machine";
        const auto* window = dynamic_cast<const Engine::SdlWindow*>(platform->window.get());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->CapsFrameRate(), vsync) << "vsync " << vsync;
    }
}
