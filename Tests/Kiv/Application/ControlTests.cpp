/*
 * Checks how a drag steers the ball sideways and how the camera rig follows it. OnTouchDown stores
 * an anchor, the ball's x less the pointer's offset from the screen centre in world units.
 * OnTouchMove adds the new offset to that anchor to get a target, and UpdateGame glides there in
 * equal steps. The tests call these handlers directly after setting the pointer position on the
 * fixture's device.
 */
#include <gtest/gtest.h>

#include "Kiv/Application/Control.h"
#include "Kiv/Node_Position.h"
#include "Tests/Kiv/Application/GameFixture.h"

using Kiv::Application::State;
using Kiv::Node_Position::GetPosition;
using Kiv::Node_Position::SetPosition;

namespace {

// A 1080 px wide screen, 20 px of drag per world unit, glides of 5 frames.
struct ControlScene : Tests::GameFixture {
    ControlScene() {
        control = Add<Kiv::Application::Control>("control");
        controller->control = control;
        control->scale = 20.0f;
        control->factor = 5.0f;
        // Both ranges are wide enough to leave the targets used here unclamped; tests of the
        // limits set narrower ones.
        control->elementPositionRange = 100.0f;
        control->cameraPositionRange = 100.0f;
        control->cameraPositionFactor = 1.0f;
        device.screenSize = {1080.0f, 1920.0f};
        Start();
        // Set after Start, so a test begins in a running game without first having to touch the
        // ready screen.
        controller->state = State::GAME;
    }

    void Down(float x) {
        // The position goes in through the device, as the event passed to the handler is empty; it
        // must be set before the call.
        device.pointerPosition.x = x;
        control->OnTouchDown({});
    }
    void Move(float x) {
        device.pointerPosition.x = x;
        control->OnTouchMove({});
    }
    void Steps(int frames) {
        // Only the control is updated, so no physics step moves the ball between the checks.
        for (int i = 0; i < frames; ++i) control->UpdateGame();
    }
    float BallX() const { return GetPosition(ball).x; }

    Kiv::Application::Control* control = nullptr;
};

}  // namespace

TEST(Control, DragGlidesTheBallToTheTargetInFactorFrames) {
    ControlScene s;
    SetPosition(s.ball, 1.0, -5.0, 30.0);
    // The pointer is at the centre of the 1080 px screen, so its offset is zero and the anchor
    // equals the ball's x.
    s.Down(540.0f);
    EXPECT_TRUE(s.control->bind);
    EXPECT_FLOAT_EQ(s.control->position, 1.0f);

    // 100 px at 20 px per unit is 5 units, so the target is 1 + 5 = 6, and over 5 frames the step
    // is 1.
    s.Move(640.0f);
    EXPECT_FLOAT_EQ(s.control->current.x, 6.0f);
    EXPECT_FLOAT_EQ(s.control->step, 1.0f);
    EXPECT_TRUE(s.control->direction);

    for (int frame = 1; frame <= 4; ++frame) {
        s.Steps(1);
        EXPECT_FLOAT_EQ(s.BallX(), 1.0f + frame) << frame;
        EXPECT_TRUE(s.control->state) << frame;
    }
    // The fifth step lands on the target, ends the glide and makes the target the new start.
    s.Steps(1);
    EXPECT_FLOAT_EQ(s.BallX(), 6.0f);
    EXPECT_FALSE(s.control->state);
    EXPECT_FLOAT_EQ(s.control->start.x, 6.0f);
    // Only x is steered: height and depth stay the physics body's.
    EXPECT_FLOAT_EQ(GetPosition(s.ball).y, -5.0f);
    EXPECT_FLOAT_EQ(GetPosition(s.ball).z, 30.0f);

    s.Steps(3);
    EXPECT_FLOAT_EQ(s.BallX(), 6.0f);
}

TEST(Control, BallStaysWithinItsRangeWhileTheGlideRunsToItsEnd) {
    struct Case {
        float pointer, limit;
    } cases[] = {{740.0f, 3.0f}, {340.0f, -3.0f}};  // targets +10 and -10
    for (const Case& c : cases) {
        ControlScene s;
        s.control->elementPositionRange = 3.0f;
        s.Down(540.0f);
        s.Move(c.pointer);
        // The glide covers 10 units at 2 per frame, so the ball meets its limit of 3 in the second
        // frame. The clamp does not cut the glide short: it is still running after four frames and
        // ends with the fifth.
        s.Steps(4);
        EXPECT_FLOAT_EQ(s.BallX(), c.limit) << c.pointer;
        EXPECT_TRUE(s.control->state) << c.pointer;
        s.Steps(1);
        EXPECT_FLOAT_EQ(s.BallX(), c.limit) << c.pointer;
        EXPECT_FALSE(s.control->state) << c.pointer;
    }
}

TEST(Control, TouchDownInMenuDoesNothing) {
    ControlScene s;
    s.controller->state = State::MENU;
    s.ready->Show();
    s.Down(300.0f);
    EXPECT_FALSE(s.control->bind);
    EXPECT_TRUE(s.ready->IsShown());
    EXPECT_EQ(s.controller->games, 0);
    EXPECT_EQ(s.controller->state, State::MENU);
}

TEST(Control, TouchDownInReadyHidesTheReadyScreenStartsTheGameAndAnchorsSteering) {
    ControlScene s;
    s.controller->state = State::READY;
    s.ready->Show();
    SetPosition(s.ball, 2.0, 0.0, 0.0);
    s.Down(740.0f);
    EXPECT_FALSE(s.ready->IsShown());
    EXPECT_EQ(s.controller->state, State::GAME);
    EXPECT_EQ(s.controller->p, State::READY);
    EXPECT_EQ(s.controller->games, 1);
    EXPECT_TRUE(s.control->bind);
    EXPECT_FLOAT_EQ(s.control->position, -8.0f);  // 2 - (740 - 540) / 20

    // The same touch steers: 100 px further right is 5 units right of where the ball was.
    s.Move(840.0f);
    EXPECT_FLOAT_EQ(s.control->current.x, 7.0f);
}

TEST(Control, PointerUpEndsTheGlideOnTheNextFrame) {
    ControlScene s;
    s.Down(540.0f);
    s.Move(640.0f);
    s.Steps(2);
    EXPECT_FLOAT_EQ(s.BallX(), 2.0f);

    // Releasing sets the step to zero, so the next frame ends the glide with the ball still at 2,
    // short of its target of 5.
    s.control->OnTouchUp({});
    EXPECT_FALSE(s.control->bind);
    EXPECT_FLOAT_EQ(s.control->step, 0.0f);
    s.Steps(1);
    EXPECT_FALSE(s.control->state);
    EXPECT_FLOAT_EQ(s.BallX(), 2.0f);

    s.Move(1000.0f);  // not bound any more: no new target
    EXPECT_FALSE(s.control->state);
}

TEST(Control, NoSteeringWithoutALiveBall) {
    ControlScene s;
    s.Down(540.0f);
    s.ball->Destroy(true);
    // The touch was bound while the ball was alive; with the ball destroyed, the move must not set
    // a target.
    s.Move(640.0f);
    EXPECT_FALSE(s.control->state);
    SetPosition(s.ball, 50.0, 0.0, 0.0);
    s.Steps(1);
    EXPECT_FLOAT_EQ(s.BallX(), 50.0f);  // not clamped, not moved
}

TEST(Control, CameraRigFollowsPartOfTheBallWithinItsRange) {
    struct Case {
        float ball, rig;
    } cases[] = {{3.0f, 1.0f}, {10.0f, 1.0f}, {-3.0f, -1.0f}, {1.0f, 0.5f}};
    for (const Case& c : cases) {
        ControlScene s;
        s.control->cameraPositionFactor = 0.5f;
        s.control->cameraPositionRange = 2.0f;
        SetPosition(s.ball, c.ball, -7.0, 40.0);
        s.Steps(1);
        const Engine::Vec3 rig = GetPosition(s.rig);
        EXPECT_FLOAT_EQ(rig.x, c.rig) << c.ball;
        EXPECT_FLOAT_EQ(rig.y, -7.0f) << c.ball;
        EXPECT_FLOAT_EQ(rig.z, 40.0f) << c.ball;
    }
}
