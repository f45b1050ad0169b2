#include <gtest/gtest.h>

#include <memory>

#include "Engine/Backends/Sdl/SdlEventInjector.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Support/OffscreenGraphics.h"

namespace {

using namespace Engine;
using Type = InputEvent::Type;

// Events pushed into SDL's queue come out of the real window's pump (offscreen driver).
class SdlWindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        window = Tests::OpenOffscreenWindow(200, 400);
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
    SdlEventInjector::Finger(Type::POINTER_UP, 8, Vec2(0.9f, 0.9f));
    SdlEventInjector::Finger(Type::POINTER_UP, 7, Vec2(0.5f, 0.75f));
    window->Pump(events);
    ASSERT_EQ(events.Count(), 3);
    // The 200 x 400 window is taller than the game: its 200 x 356 area starts 22 pixels down.
    EXPECT_EQ(window->PixelSize(), Vec2(200, 356));
    EXPECT_EQ(events[0].type, Type::POINTER_DOWN);
    EXPECT_TRUE(events[0].touch);
    EXPECT_EQ(events[0].pixels, Vec2(50, 200 - 22));
    EXPECT_EQ(events[1].type, Type::POINTER_MOVE);
    EXPECT_EQ(events[2].type, Type::POINTER_UP);
    EXPECT_EQ(events[2].pixels, Vec2(100, 300 - 22));
}

TEST_F(SdlWindowEvents, MouseKeysAndFocusBecomeOurEvents) {
    SdlEventInjector::MouseButton(true, Vec2(20, 40));
    SdlEventInjector::KeyPress(Key::LEFT, true);
    SdlEventInjector::KeyPress(Key::LEFT, true, true);  // auto-repeat: dropped
    SdlEventInjector::KeyPress(Key::NONE, true);        // a key the game ignores
    SdlEventInjector::KeyPress(Key::F11, true);
    SdlEventInjector::Focus(false);
    SdlEventInjector::Focus(true);
    window->Pump(events);
    ASSERT_EQ(events.Count(), 5);
    EXPECT_EQ(events[0].type, Type::POINTER_DOWN);
    EXPECT_FALSE(events[0].touch);
    EXPECT_EQ(events[0].pixels, Vec2(20, 40 - 22));  // no high-density scaling offscreen
    EXPECT_EQ(events[1].type, Type::KEY_DOWN);
    EXPECT_EQ(events[1].key, Key::LEFT);
    EXPECT_EQ(events[2].key, Key::F11);
    EXPECT_EQ(events[3].type, Type::APP_PAUSE);
    EXPECT_EQ(events[4].type, Type::APP_RESUME);
}

TEST_F(SdlWindowEvents, FullscreenTogglesAndTheWindowedSizeIsKept) {
    ASSERT_EQ(window->State(), (WindowState{200, 400, false}));
    window->ToggleFullscreen();
    window->Pump(events);
    EXPECT_EQ(window->State(), (WindowState{200, 400, true}));
    window->ToggleFullscreen();
    window->Pump(events);
    EXPECT_EQ(window->State(), (WindowState{200, 400, false}));
}

// Dragging the window's border to a wide shape moves the game's area (and the pointer's mapping
// with it) at once, and the new size is what the next start opens with.
TEST_F(SdlWindowEvents, AResizedWindowKeepsTheGameAreaAndRemembersItsSize) {
    SdlEventInjector::Resize(400, 200);
    window->Pump(events);
    EXPECT_EQ(window->State(), (WindowState{400, 200, false}));
    EXPECT_EQ(window->PixelSize(), Vec2(113, 200));
    SdlEventInjector::MouseButton(true, Vec2(143, 0));   // the area's top-left corner
    SdlEventInjector::MouseButton(false, Vec2(0, 200));  // the window's bottom-left, in the bar
    window->Pump(events);
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events[0].pixels, Vec2(0, 0));
    EXPECT_EQ(events[1].pixels, Vec2(-143, 200));
}

}  // namespace

TEST_F(SdlWindowEvents, TheWheelRolledDownScrollsTowardsTheEndAtTheMouse) {
    SdlEventInjector::MouseWheel(-2.0f, Vec2(20, 40));  // rolled towards the user: further down a list
    SdlEventInjector::MouseWheel(1.0f, Vec2(20, 40));
    window->Pump(events);
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events[0].type, Type::WHEEL);
    EXPECT_FLOAT_EQ(events[0].wheel, 2.0f);
    EXPECT_FLOAT_EQ(events[1].wheel, -1.0f);
    EXPECT_EQ(events[0].pixels, Vec2(20, 40 - 22));  // through the letterbox, as a mouse press
}
