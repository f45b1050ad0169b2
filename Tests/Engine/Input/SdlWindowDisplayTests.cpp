#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Support/LeakCheckOff.h"

namespace {

// Sets (or, with nullopt, removes) one environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

// With no display to reach, SDL falls back to a driver that shows nothing; a game started that
// way would run unseen, so opening its window fails with a message naming the display. Asking
// for that driver by name still opens a window there.
TEST(SdlWindowDisplay, NoDisplayIsAnErrorUnlessTheInvisibleDriverIsAskedFor) {
    // A machine with a graphics device could open a real console window instead.
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics device";
    [[maybe_unused]] Tests::LeakCheckOff driver;
    const ScopedEnvironment display("DISPLAY", ":55");
    const ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
    {
        const ScopedEnvironment any("SDL_VIDEODRIVER", std::nullopt);
        testing::internal::CaptureStderr();
        const std::unique_ptr<Engine::SdlWindow> window = Engine::SdlWindow::Open(Engine::WindowOptions{});
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(window, nullptr);
        EXPECT_NE(log.find("no display to open a window on"), std::string::npos) << log;
    }
    const ScopedEnvironment offscreen("SDL_VIDEODRIVER", "offscreen");
    Engine::WindowOptions options;
    options.capFrameRate = false;
    EXPECT_NE(Engine::SdlWindow::Open(options), nullptr);
}

}  // namespace
