#include <gtest/gtest.h>

#include <cstdlib>

#include "App/Platform.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Support/OffscreenGraphics.h"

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
