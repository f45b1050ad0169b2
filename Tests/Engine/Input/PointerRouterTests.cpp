/*
 * Checks which object hears a press, hover, key or pause, and in what order. Receivers append text
 * to one shared log, so a test compares the whole sequence at once. The earlier tests call the
 * fixture's router directly with window pixels. The later ones build an InputSystem on the same
 * scene and feed it a queue of events, the window size and the frame time; it works through a
 * router of its own, and the fixture's stays idle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyNames.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/Input/UIButton.h"
#include "Engine/Input/UiBlocker.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Scene/Scene.h"

namespace {

using namespace Engine;
using Log = std::vector<std::string>;

// Records each pointer entry it receives as "<name>.<entry>".
class Recorder : public Behaviour, public PointerReceiver {
public:
    Recorder(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void OnPointerEnter(const PointerEvent&) override { Add("enter"); }
    void OnPointerExit(const PointerEvent&) override { Add("exit"); }
    void OnPointerDown(const PointerEvent&) override { Add("down"); }
    void OnPointerUp(const PointerEvent&) override { Add("up"); }
    void OnPointerClick(const PointerEvent&) override { Add("click"); }
    // A pointer press logs this right after down, while a press made with the Enter key logs none.
    void OnSelect() override { Add("select"); }

private:
    void Add(const char* entry) { log.push_back(name + "." + entry); }
    // Held by reference, so entries from different receivers land in one list in the order they
    // happened.
    Log& log;
    std::string name;
};

// Records what reaches the touch surface, with the pointer's x in pixels.
class Surface : public Behaviour, public TouchReceiver {
public:
    explicit Surface(Log& log) : log(log) {}
    void OnTouchDown(const PointerEvent& e) override { log.push_back("surface.down " + std::to_string(int(e.pixels.x))); }
    void OnTouchMove(const PointerEvent& e) override { log.push_back("surface.move " + std::to_string(int(e.pixels.x))); }
    void OnTouchUp(const PointerEvent& e) override { log.push_back("surface.up " + std::to_string(int(e.pixels.x))); }

private:
    Log& log;
};

// A 1080 x 1920 pixel window, so pixels and canvas units agree (y flipped).
class PointerRouting : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = scene.CreateObject("Canvas");
        auto* rect = canvas->Add<RectTransform>();
        rect->anchorMin = Vec2(0.0f);
        rect->anchorMax = Vec2(1.0f);
        rect->sizeDelta = Vec2(0.0f);
        // The surface has no rect and is not under the canvas, so it is never hit by position; it
        // gets the presses that no UI element takes.
        scene.CreateObject("Surface")->Add<Surface>(log);
        router.SetCanvas(Canvas::ForPixels(Vec2(1080.0f, 1920.0f)));
    }

    // A button with its lower-left corner at canvas (x, y).
    GameObject* AddButton(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        GameObject* object = scene.CreateObject(name, parent != nullptr ? parent : canvas);
        auto* rect = object->Add<RectTransform>();
        // With anchors and pivot at zero, the position is the offset from the parent's lower-left
        // corner. The parents used in these tests start at the canvas origin, so a child's numbers
        // can also be read as canvas points.
        rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0.0f);
        rect->anchoredPosition = Vec3(x, y, 0.0f);
        rect->sizeDelta = Vec2(w, h);
        object->Add<UIButton>();
        object->Add<Recorder>(log, name);
        return object;
    }

    // A panel stretched over the whole canvas.
    GameObject* AddFullPanel(const std::string& name) {
        GameObject* object = scene.CreateObject(name, canvas);
        auto* rect = object->Add<RectTransform>();
        rect->anchorMin = Vec2(0.0f);
        rect->anchorMax = Vec2(1.0f);
        rect->sizeDelta = Vec2(0.0f);
        return object;
    }

    // Window pixels of canvas point (x, y).
    static Vec2 Px(float x, float y) { return Vec2(x, 1920.0f - y); }

    void Tap(float x, float y) {
        // The flag marks a touch. A finger that lifts is no longer over anything, so a tap ends
        // with an exit entry, whereas a mouse stays hovering after its release.
        router.Down(Px(x, y), true);
        router.Up(Px(x, y), true);
    }

    Scene scene;
    GameObject* canvas = nullptr;
    Log log;
    PointerRouter router{scene};
};

TEST_F(PointerRouting, TheTopMostButtonTakesTheWholeTap) {
    // The squares span 100 to 500 and 300 to 700, so (350, 350) lies in both and (150, 150) only
    // in this one. Of two siblings the one created later is on top.
    AddButton("under", 100, 100, 400, 400);
    AddButton("over", 300, 300, 400, 400);
    Tap(350, 350);  // inside both
    EXPECT_EQ(log, (Log{"over.enter", "over.down", "over.select", "over.up", "over.click", "over.exit"}));
    log.clear();
    Tap(150, 150);  // only the lower one
    EXPECT_EQ(log, (Log{"under.enter", "under.down", "under.select", "under.up", "under.click", "under.exit"}));
}

TEST_F(PointerRouting, AChildDrawnLaterWinsAndAnIconPressesItsButton) {
    GameObject* parent = AddButton("parent", 0, 0, 600, 600);
    AddButton("child", 100, 100, 200, 200, parent);
    // A plain icon inside the parent but outside the child: the parent receives the press.
    GameObject* icon = scene.CreateObject("icon", parent);
    auto* rect = icon->Add<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0.0f);
    rect->anchoredPosition = Vec3(400, 400, 0);
    rect->sizeDelta = Vec2(100, 100);
    icon->Add<Image>();
    // HitTest takes canvas units, unlike Down, Move and Up, which take window pixels; hence no Px
    // here.
    EXPECT_EQ(router.HitTest(Vec2(150, 150))->name, "child");
    EXPECT_EQ(router.HitTest(Vec2(450, 450))->name, "icon");
    // HitTest names the object drawn at the point even if it cannot take a press; ReceiverOf goes
    // from there to the ancestor that can.
    EXPECT_EQ(PointerRouter::ReceiverOf(router.HitTest(Vec2(450, 450)))->name, "parent");
    router.Down(Px(450, 450), true);
    EXPECT_EQ(log, (Log{"parent.enter", "parent.down", "parent.select"}));
}

TEST_F(PointerRouting, ANonInteractableButtonStillRecordsPressAndRelease) {
    GameObject* button = AddButton("off", 100, 100, 300, 300);
    // The flag does not filter the router's callbacks: the click still arrives, so code that acts
    // on it cannot count on the router to drop it.
    button->Get<UIButton>()->interactable = false;
    Tap(200, 200);
    EXPECT_EQ(log, (Log{"off.enter", "off.down", "off.select", "off.up", "off.click", "off.exit"}));
}

TEST_F(PointerRouting, WhatNoUiElementTakesGoesToTheTouchSurface) {
    AddButton("button", 100, 100, 300, 300);
    router.Down(Px(700, 900), true);
    router.Move(Px(800, 900), true);
    router.Move(Px(250, 250), true);  // over the button, but the surface holds the pointer
    router.Up(Px(250, 250), true);
    // The button spans 100 to 400, so the last move is over it, yet it logs not even an enter
    // while the surface holds the pointer.
    EXPECT_EQ(log, (Log{"surface.down 700", "surface.move 800", "surface.move 250", "surface.up 250"}));
}

TEST_F(PointerRouting, APressThatStartsOnAButtonNeverReachesTheSurface) {
    AddButton("button", 100, 100, 300, 300);
    router.Down(Px(200, 200), true);
    router.Move(Px(800, 900), true);  // dragged off: exit, and no click on release
    router.Up(Px(800, 900), true);
    // The up goes to the button although the pointer has left it, so a down is still matched by an
    // up. Only the click depends on releasing over the button.
    EXPECT_EQ(log, (Log{"button.enter", "button.down", "button.select", "button.exit", "button.up"}));
}

// A covering panel (a screen or popup over the home screen) takes every press on it for
// nobody: the button below and the touch surface get nothing; the panel's own button still
// takes its taps, and once hidden the panel covers nothing.
TEST_F(PointerRouting, ACoveringPanelLetsNothingBelowItTakeATap) {
    AddButton("below", 100, 100, 300, 300);
    GameObject* panel = AddFullPanel("panel");
    panel->Add<UiBlocker>();
    AddButton("own", 600, 600, 200, 200, panel);
    Tap(200, 200);
    // No button lies here, so without the blocker this tap would go to the touch surface.
    Tap(900, 1500);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    Tap(700, 700);
    EXPECT_EQ(log, (Log{"own.enter", "own.down", "own.select", "own.up", "own.click", "own.exit"}));
    log.clear();
    panel->SetActive(false);
    Tap(200, 200);
    EXPECT_EQ(log, (Log{"below.enter", "below.down", "below.select", "below.up", "below.click", "below.exit"}));
}

TEST_F(PointerRouting, GroupsThatDoNotBlockRaycastsLetThePointerThrough) {
    AddButton("below", 100, 100, 400, 400);
    GameObject* group = AddFullPanel("group");
    group->Add<CanvasGroup>()->blocksRaycasts = false;
    // Same place as the button below and drawn later, so it would win the hit if its group did not
    // let the pointer through.
    AddButton("ghost", 100, 100, 400, 400, group);
    EXPECT_EQ(router.HitTest(Vec2(200, 200))->name, "below");
    // An inactive button is not there at all.
    scene.Find("below")->SetActive(false);
    // The ghost button is still active at this point, so null also shows that it is not used as a
    // fallback.
    EXPECT_EQ(router.HitTest(Vec2(200, 200)), nullptr);
}

TEST_F(PointerRouting, TheMouseHoversBetweenPresses) {
    AddButton("a", 100, 100, 200, 200);
    AddButton("b", 500, 100, 200, 200);
    // False means a mouse, which hovers without a press. The last move is over empty space and
    // gives only the exit; the surface hears no move because no press is held.
    router.Move(Px(150, 150), false);
    router.Move(Px(550, 150), false);
    router.Move(Px(900, 900), false);
    EXPECT_EQ(log, (Log{"a.enter", "a.exit", "b.enter", "b.exit"}));
    log.clear();
    router.Move(Px(150, 150), false);
    router.Down(Px(150, 150), false);
    router.Up(Px(150, 150), false);
    EXPECT_EQ(log, (Log{"a.enter", "a.down", "a.select", "a.up", "a.click"}));  // still hovered after release
}

TEST_F(PointerRouting, ScaledButtonsAreHitWhereTheyAreDrawn) {
    GameObject* button = AddButton("big", 400, 400, 200, 200);
    button->Get<RectTransform>()->pivot = Vec2(0.5f);
    button->Get<RectTransform>()->anchoredPosition = Vec3(500, 500, 0);
    button->localScale = Vec3(2.0f);  // now spans 300..700
    // The size of 200 doubled around the centre at 500 gives 300 to 700. 320 lies inside that but
    // outside the unscaled 400 to 600, so the hit depends on the scale being applied.
    EXPECT_NE(router.HitTest(Vec2(320, 320)), nullptr);
    EXPECT_EQ(router.HitTest(Vec2(720, 500)), nullptr);
}

// The scale is the smaller of width / 1080 and height / 1920, so the whole design area fits. For
// 1920 x 1080 these are 1.78 and 0.5625; the canvas is then 1920 / 0.5625 = 3413.33 wide and 1080
// / 0.5625 = 1920 high.
TEST(CanvasMapping, ScalesTheDesignAreaToFitAndGrowsAlongTheOtherAxis) {
    struct Case {
        Vec2 pixels;
        float scale;
        Vec2 size;
    } cases[] = {
        {{540, 960}, 0.5f, {1080, 1920}},     // the design's own shape
        {{1920, 1080}, 0.5625f, {3413.33f, 1920}},  // landscape: wider canvas
        {{540, 1200}, 0.5f, {1080, 2400}},    // taller phone: taller canvas
    };
    for (const Case& c : cases) {
        const Canvas canvas = Canvas::ForPixels(c.pixels);
        EXPECT_FLOAT_EQ(canvas.scale, c.scale) << c.pixels.x;
        EXPECT_NEAR(canvas.size.x, c.size.x, 0.01f) << c.pixels.x;
        EXPECT_NEAR(canvas.size.y, c.size.y, 0.01f) << c.pixels.x;
        // Top-left pixel is the canvas's top-left corner; round trip holds.
        EXPECT_NEAR(canvas.FromPixels(Vec2(0.0f)).y, c.size.y, 0.01f);
        const Vec2 back = canvas.ToPixels(canvas.FromPixels(Vec2(123.0f, 45.0f)));
        EXPECT_NEAR(back.x, 123.0f, 0.01f);
        EXPECT_NEAR(back.y, 45.0f, 0.01f);
    }
}

class Pauses : public Behaviour {
public:
    explicit Pauses(Log& log) : log(log) {}
    void OnAppPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }

private:
    Log& log;
};

InputEvent KeyEvent(Key key, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KEY_DOWN : InputEvent::Type::KEY_UP;
    e.key = key;
    return e;
}

TEST_F(PointerRouting, ArrowKeysDragTheTouchSurfaceLikeAFinger) {
    InputSystem input(scene);
    input.steeringSpeed = 0.5f;  // half a window width a second
    input.steeringRamp = 0.2f;   // reached after 0.2 s
    InputQueue events;
    events.Push(KeyEvent(Key::RIGHT, true));
    // The frame of the key press both puts the finger down at the centre, 1080 / 2 = 540, and
    // moves it. The ramp is at 0.1 / 0.2 = half, so the step is 0.5 * 1080 * 0.1 * 0.5 = 27
    // pixels.
    input.Handle(events, Vec2(1080, 1920), 0.1f);
    // Emptied so that the next frames bring no event: the key counts as held until its release
    // arrives.
    events.Clear();
    input.Handle(events, Vec2(1080, 1920), 0.1f);
    input.Handle(events, Vec2(1080, 1920), 0.1f);
    events.Push(KeyEvent(Key::RIGHT, false));
    // The release is handled before any movement, so the finger lifts at 675, where the last frame
    // left it.
    input.Handle(events, Vec2(1080, 1920), 0.1f);
    // Half pace, then full pace (54 pixels a tenth of a second).
    EXPECT_EQ(log, (Log{"surface.down 540", "surface.move 567", "surface.move 621", "surface.move 675", "surface.up 675"}));
    EXPECT_FALSE(input.PointerHeld());

    // Turning back starts the ramp again.
    log.clear();
    events.Clear();
    // A new press starts from the centre again, not from 675 where the last one ended.
    events.Push(KeyEvent(Key::LEFT, true));
    input.Handle(events, Vec2(1080, 1920), 0.1f);
    events.Clear();
    // Release and opposite press share one frame, so the finger is not lifted: the log shows a
    // move, with no up or second down. The ramp restarts at half pace, and 513 + 27 gives 540.
    events.Push(KeyEvent(Key::LEFT, false));
    events.Push(KeyEvent(Key::RIGHT, true));
    input.Handle(events, Vec2(1080, 1920), 0.1f);
    EXPECT_EQ(log, (Log{"surface.down 540", "surface.move 513", "surface.move 540"}));
}

TEST_F(PointerRouting, EnterPressesTheDefaultButtonAndPausesAreReportedOnce) {
    AddButton("plain", 100, 100, 200, 200);
    AddButton("default", 500, 100, 200, 200)->Get<UIButton>()->isDefault = true;
    scene.CreateObject("app")->Add<Pauses>(log);
    scene.InitializePending();
    InputSystem input(scene);
    InputQueue events;
    // Nothing has the focus, so Enter goes to the default button. No release is queued: the key
    // going down gives the full click by itself.
    events.Push(KeyEvent(Key::ENTER, true));
    InputEvent pause;
    pause.type = InputEvent::Type::APP_PAUSE;
    events.Push(pause);
    events.Push(pause);  // focus lost and minimised both arrive
    InputEvent resume;
    resume.type = InputEvent::Type::APP_RESUME;
    events.Push(resume);
    input.Handle(events, Vec2(1080, 1920), 0.016f);
    // The second pause finds the app already paused and is not passed on.
    EXPECT_EQ(log, (Log{"default.enter", "default.down", "default.up", "default.click", "default.exit", "pause", "resume"}));
}

}  // namespace

namespace {

// Where the arrows do not steer (a screen of buttons), they step the focus as Tab does, and
// no finger goes down on the touch surface; where they steer, up and down do nothing.
TEST_F(PointerRouting, ArrowsMoveTheFocusWhereTheyDoNotSteer) {
    AddButton("first", 100, 100, 200, 200);
    AddButton("second", 500, 100, 200, 200);
    AddButton("third", 100, 1000, 200, 200);
    scene.InitializePending();
    InputSystem input(scene);
    bool steers = false;
    // Captured by reference, so changing steers further down switches the behaviour without
    // setting a new callback.
    input.arrowsSteer = [&steers] { return steers; };
    auto press = [&](Key key) {
        InputQueue events;
        events.Push(KeyEvent(key, true));
        events.Push(KeyEvent(key, false));
        input.Handle(events, Vec2(1080, 1920), 0.016f);
    };
    // Down and right step forwards, up and left step back. With nothing focused the first step
    // lands on "first", and the ends join: right from "third" gives "first", and up from there
    // gives "third".
    struct Case {
        Key key;
        const char* focused;
    } cases[] = {{Key::DOWN, "first"}, {Key::RIGHT, "second"}, {Key::DOWN, "third"}, {Key::RIGHT, "first"},
                 {Key::UP, "third"},   {Key::LEFT, "second"},  {Key::UP, "first"}};
    for (const Case& c : cases) {
        press(c.key);
        // Stops the test here on null, because the next line reads through the pointer.
        ASSERT_NE(input.Router().Focused(), nullptr) << Engine::KeyName(c.key);
        EXPECT_EQ(input.Router().Focused()->name, c.focused) << Engine::KeyName(c.key);
    }
    for (const std::string& entry : log) EXPECT_FALSE(entry.starts_with("surface")) << entry;

    steers = true;
    log.clear();
    press(Key::UP);
    press(Key::DOWN);
    EXPECT_EQ(input.Router().Focused()->name, "first");
    InputQueue held;
    held.Push(KeyEvent(Key::RIGHT, true));
    input.Handle(held, Vec2(1080, 1920), 0.1f);
    EXPECT_EQ(input.Router().Focused()->name, "first") << "a steering arrow leaves the focus alone";
    ASSERT_FALSE(log.empty());
    // As the first entry since the log was cleared, this also shows that up and down logged
    // nothing while steering.
    EXPECT_EQ(log.front(), "surface.down 540");
}

TEST_F(PointerRouting, TabFocusesTheReachableButtonsInTurnAndATapHandsBackToTheDefault) {
    AddButton("first", 100, 100, 200, 200);
    // Spans 500 to 700 both ways, wholly inside the cover's 450 to 750, so no tap can reach it and
    // Tab passes it by.
    AddButton("hidden", 500, 500, 200, 200);
    AddButton("cover", 450, 450, 300, 300);  // drawn over "hidden": a tap there presses the cover
    AddButton("default", 100, 1000, 200, 200)->Get<UIButton>()->isDefault = true;
    scene.InitializePending();
    InputSystem input(scene);
    auto press = [&](Key key) {
        InputQueue events;
        events.Push(KeyEvent(key, true));
        events.Push(KeyEvent(key, false));
        input.Handle(events, Vec2(1080, 1920), 0.016f);
    };
    press(Key::TAB);
    press(Key::TAB);
    press(Key::TAB);
    press(Key::TAB);  // round again
    EXPECT_EQ(log, (Log{"first.enter", "first.exit", "cover.enter", "cover.exit", "default.enter", "default.exit",
                        "first.enter"}));
    log.clear();
    press(Key::ENTER);
    // No exit follows the click, because the button keeps the focus and so stays entered.
    EXPECT_EQ(log, (Log{"first.enter", "first.down", "first.up", "first.click"})) << "the focused button";

    log.clear();
    InputQueue tap;
    InputEvent down;
    down.type = InputEvent::Type::POINTER_DOWN;
    down.pixels = Px(550, 550);
    down.touch = true;
    tap.Push(down);
    // Copied from the press, so the release has the same position and touch flag and the pair
    // makes a tap.
    InputEvent up = down;
    up.type = InputEvent::Type::POINTER_UP;
    tap.Push(up);
    input.Handle(tap, Vec2(1080, 1920), 0.016f);
    // Drops the entries of the tap itself; only what Enter does next is compared.
    log.clear();
    press(Key::ENTER);
    // The default button is pressed without holding the focus, so it is entered for the press and
    // left again afterwards, unlike the focused button above.
    EXPECT_EQ(log, (Log{"default.enter", "default.down", "default.up", "default.click", "default.exit"}))
        << "after a tap, Enter presses the default button, not the one tapped";
}

}  // namespace
