#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Support/LeakCheckOff.h"

namespace {

using Steady = std::chrono::steady_clock;

std::unique_ptr<Engine::SdlWindow> OpenCapped(bool cap) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::WindowOptions options;
    options.vsync = false;
    options.capFrameRate = cap;
    [[maybe_unused]] Tests::LeakCheckOff driver;
    return Engine::SdlWindow::Open(options);
}

double MillisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// The first frame starts at once, however long ago the window opened, and sets the beat: six
// frames after it, a tenth of a second has passed and not much more, so a start pause of
// six frames ends on the seventh. Without the cap nothing waits.
TEST(SdlWindowFrameCap, TheBeatStartsWithTheFirstFrame) {
    const std::unique_ptr<Engine::SdlWindow> window = OpenCapped(true);
    if (window == nullptr) GTEST_SKIP() << "no offscreen window on this machine";
    const Steady::time_point opened = Steady::now();
    window->WaitForNextFrame();
    EXPECT_LT(MillisecondsSince(opened), 8.0) << "the first frame waited";

    const Steady::time_point first = Steady::now();
    for (int frame = 2; frame <= 7; ++frame) window->WaitForNextFrame();
    const double six = MillisecondsSince(first);
    EXPECT_GE(six, 100.0) << "six frames ran faster than 60 a second";
    EXPECT_LT(six, 100.0 + 1000.0 / 60.0) << "the seventh frame started a whole frame late";

    const std::unique_ptr<Engine::SdlWindow> uncapped = OpenCapped(false);
    ASSERT_NE(uncapped, nullptr);
    const Steady::time_point free = Steady::now();
    for (int frame = 1; frame <= 7; ++frame) uncapped->WaitForNextFrame();
    EXPECT_LT(MillisecondsSince(free), 50.0);
}

// A frame that ran long is followed by one frame that catches up, then the beat goes on from
// the late frame instead of rushing through the frames it missed.
TEST(SdlWindowFrameCap, ALongFrameStartsTheBeatAfresh) {
    const std::unique_ptr<Engine::SdlWindow> window = OpenCapped(true);
    if (window == nullptr) GTEST_SKIP() << "no offscreen window on this machine";
    window->WaitForNextFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const Steady::time_point late = Steady::now();
    window->WaitForNextFrame();
    window->WaitForNextFrame();
    EXPECT_LT(MillisecondsSince(late), 8.0) << "the frame after a long one waited";
    window->WaitForNextFrame();
    EXPECT_GE(MillisecondsSince(late), 1000.0 / 60.0) << "frames rushed to make up for the long one";
}

}  // namespace
