/*
 * Checks how the SDL window translates raw SDL events into the engine's input events. The fixture
 * opens one small offscreen window per test and pumps it once; each test then injects a burst of
 * events, pumps again and checks which ones came through, in what order and with what pixel
 * positions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Engine/Backends/Sdl/SdlEventInjector.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Support/LeakCheckOff.h"

namespace {

using namespace Engine;
using Type = InputEvent::Type;

// Events pushed into SDL's queue come out of the real window's pump (offscreen driver).
class SdlWindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The last 0 keeps a driver already set in the environment, so a run can choose another
        // one.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions options;
        options.width = 200;
        options.height = 400;
        options.capFrameRate = false;
        [[maybe_unused]] Tests::LeakCheckOff driver;
        window = SdlWindow::Open(options);
        // Skipping in SetUp also keeps the test body from running, so the tests use the window
        // without a null check.
        if (window == nullptr) GTEST_SKIP() << "no offscreen window on this machine";
        window->Pump(events);  // the window's own start-up events
    }

    std::unique_ptr<SdlWindow> window;
    InputQueue events;
};

TEST_F(SdlWindowEvents, OneFingerIsThePointerAndTouchMiceAreDropped) {
    SdlEventInjector::Finger(Type::POINTER_DOWN, 7, Vec2(0.25f, 0.5f));
    SdlEventInjector::MouseFromTouch(Vec2(50, 200));           // the copy SDL makes of the touch
    SdlEventInjector::Finger(Type::POINTER_DOWN, 8, Vec2(0.9f, 0.9f));  // a second finger
    SdlEventInjector::Finger(Type::POINTER_MOVE, 7, Vec2(0.5f, 0.5f));
    // The second finger lifts while the first is still down; this must not end the first finger's
    // press.
    SdlEventInjector::Finger(Type::POINTER_UP, 8, Vec2(0.9f, 0.9f));
    SdlEventInjector::Finger(Type::POINTER_UP, 7, Vec2(0.5f, 0.75f));
    window->Pump(events);
    // Only finger 7's down, move and up remain of the six. ASSERT stops here on a wrong count,
    // before the indexing below.
    ASSERT_EQ(events.Count(), 3);
    const Vec2 size = window->PixelSize();
    EXPECT_EQ(events[0].type, Type::POINTER_DOWN);
    EXPECT_TRUE(events[0].touch);
    // Fingers arrive as fractions of the window: at 200 by 400 pixels, (0.25, 0.5) becomes (50,
    // 200).
    EXPECT_EQ(events[0].pixels, Vec2(0.25f * size.x, 0.5f * size.y));
    EXPECT_EQ(events[1].type, Type::POINTER_MOVE);
    EXPECT_EQ(events[2].type, Type::POINTER_UP);
    EXPECT_EQ(events[2].pixels, Vec2(0.5f * size.x, 0.75f * size.y));
}

TEST_F(SdlWindowEvents, MouseKeysAndFocusBecomeOurEvents) {
    SdlEventInjector::MouseButton(true, Vec2(20, 40));
    SdlEventInjector::KeyPress(Key::LEFT, true);
    SdlEventInjector::KeyPress(Key::LEFT, true, true);  // auto-repeat: dropped
    SdlEventInjector::KeyPress(Key::NONE, true);        // a key the game ignores
    SdlEventInjector::Focus(false);
    SdlEventInjector::Focus(true);
    window->Pump(events);
    // Six go in and four come out; losing focus arrives as a pause and regaining it as a resume.
    ASSERT_EQ(events.Count(), 4);
    EXPECT_EQ(events[0].type, Type::POINTER_DOWN);
    EXPECT_FALSE(events[0].touch);
    EXPECT_EQ(events[0].pixels, Vec2(20, 40));  // no high-density scaling offscreen
    EXPECT_EQ(events[1].type, Type::KEY_DOWN);
    EXPECT_EQ(events[1].key, Key::LEFT);
    EXPECT_EQ(events[2].type, Type::APP_PAUSE);
    EXPECT_EQ(events[3].type, Type::APP_RESUME);
}

}  // namespace
