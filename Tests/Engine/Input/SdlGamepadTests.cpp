#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/Sdl/SdlRumble.h"
#include "Engine/Backends/Sdl/SdlVirtualController.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyNames.h"
#include "Engine/Scene/Scene.h"
#include "Support/OffscreenGraphics.h"

namespace {

using namespace Engine;
using Button = SdlVirtualController::Button;

std::string Describe(const InputQueue& events) {
    std::string text;
    for (const InputEvent& e : events) {
        if (e.type != InputEvent::Type::KEY_DOWN && e.type != InputEvent::Type::KEY_UP) continue;
        text += e.type == InputEvent::Type::KEY_DOWN ? '+' : '-';
        text.append(KeyName(e.key));
        text += ' ';
    }
    return text;
}

// A virtual controller plugged into SDL while a real (offscreen) window runs: its events come
// out of the window's pump as the keyboard's.
class SdlGamepad : public ::testing::Test {
protected:
    void SetUp() override {
        window = Tests::OpenOffscreenWindow(180, 320);
        if (window == nullptr) GTEST_SKIP() << "no offscreen window on this machine";
        window->Pump(events);
    }
    std::string Pump() {
        window->Pump(events);
        return Describe(events);
    }

    std::unique_ptr<SdlWindow> window;
    InputQueue events;
};

TEST_F(SdlGamepad, ButtonsStickAndDpadBecomeKeysAndAControllerCanComeAndGo) {
    EXPECT_EQ(window->Gamepads().Count(), 0);
    SdlVirtualController pad;
    ASSERT_TRUE(pad.Attached());
    EXPECT_EQ(Pump(), "");
    EXPECT_EQ(window->Gamepads().Count(), 1);  // plugged in while running: works at once

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* heard;
    } steps[] = {
        {"A down", [&] { pad.Press(Button::A, true); }, "+enter "},
        {"A up", [&] { pad.Press(Button::A, false); }, "-enter "},
        {"B down", [&] { pad.Press(Button::B, true); }, "+escape "},
        {"B up", [&] { pad.Press(Button::B, false); }, "-escape "},
        {"Start", [&] { pad.Press(Button::START, true); }, "+pause "},
        {"Start up", [&] { pad.Press(Button::START, false); }, "-pause "},
        {"d-pad left", [&] { pad.Press(Button::DPAD_LEFT, true); }, "+left "},
        {"d-pad let go", [&] { pad.Press(Button::DPAD_LEFT, false); }, "-left "},
        {"stick within the dead zone", [&] { pad.StickX(-0.45f); }, ""},
        {"stick left", [&] { pad.StickX(-0.6f); }, "+left "},
        {"stick easing inside the gap", [&] { pad.StickX(-0.4f); }, ""},
        {"stick swung past the centre", [&] { pad.StickX(0.45f); }, "-left "},
        {"stick right", [&] { pad.StickX(0.9f); }, "+right "},
        {"d-pad right while the stick holds right", [&] { pad.Press(Button::DPAD_RIGHT, true); }, ""},
        {"d-pad let go, the stick still right", [&] { pad.Press(Button::DPAD_RIGHT, false); }, ""},
        {"stick from right to left in one move", [&] { pad.StickX(-1.0f); }, "-right +left "},
        {"unplugged while steering", [&] { pad.Unplug(); }, "-left "},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Pump(), step.heard) << step.what;
    }
    EXPECT_EQ(window->Gamepads().Count(), 0);
}

// The keys a controller gives steer the pointer exactly as the arrows do: a finger down at the
// centre of the game's area, dragged sideways while the stick is held, lifted when it is let go.
TEST_F(SdlGamepad, TheStickDragsThePointerThroughTheInputPath) {
    SdlVirtualController pad;
    ASSERT_TRUE(pad.Attached());
    Scene scene;
    InputSystem input(scene);
    window->Pump(events);
    input.Handle(events, window->PixelSize(), 0.0f);
    pad.StickX(-1.0f);
    window->Pump(events);
    input.Handle(events, window->PixelSize(), 0.0f);
    ASSERT_TRUE(input.PointerHeld());
    const float start = input.PointerPixels().x;
    EXPECT_EQ(start, window->PixelSize().x * 0.5f);
    window->Pump(events);
    input.Handle(events, window->PixelSize(), 0.5f);
    EXPECT_LT(input.PointerPixels().x, start);
    pad.StickX(0.0f);
    window->Pump(events);
    input.Handle(events, window->PixelSize(), 0.0f);
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(SdlGamepad, VibrationRumblesTheControllerThatHasAMotor) {
    SdlRumble rumble(window->Gamepads());
    EXPECT_FALSE(rumble.CanVibrate());
    rumble.Vibrate();  // nothing to rumble: only counted
    EXPECT_EQ(rumble.Count(), 1);

    SdlVirtualController silent(false);
    ASSERT_TRUE(silent.Attached());
    window->Pump(events);
    EXPECT_FALSE(rumble.CanVibrate());  // a controller without a motor shows no switch

    SdlVirtualController pad;
    ASSERT_TRUE(pad.Attached());
    window->Pump(events);
    EXPECT_TRUE(rumble.CanVibrate());
    silent.Press(Button::A, true);  // the silent one was used last: the rumble finds the other
    window->Pump(events);
    rumble.Vibrate();
    EXPECT_EQ(pad.Rumbles(), 1);
    EXPECT_GT(pad.LastStrength(), 0);
    EXPECT_EQ(silent.Rumbles(), 0);

    pad.Unplug();
    window->Pump(events);
    EXPECT_FALSE(rumble.CanVibrate());
}

}  // namespace
