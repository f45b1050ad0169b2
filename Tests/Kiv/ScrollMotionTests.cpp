/*
 * Drives a scroll position by hand, frame by frame, through press, drag, release and glide, and
 * separately by wheel notches. Press sets the starting position, Drag moves it and builds up the
 * speed, Release decides whether a glide follows, and Step advances that glide. Positions stay
 * within the range given to SetRange.
 */
#include <gtest/gtest.h>

#include "Kiv/ScrollMotion.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Kiv::ScrollMotion List(float max) {
    Kiv::ScrollMotion motion;
    motion.SetRange(0.0f, max);
    return motion;
}

// Drags by `step` a frame for `frames` frames from the top.
void Fling(Kiv::ScrollMotion& motion, float step, int frames) {
    // The position ends at step * frames unless the range cuts it short: 20 a frame for 10 frames
    // gives 200.
    motion.Press(0.0f);
    for (int i = 0; i < frames; ++i) motion.Drag(step, kFrame);
}

}  // namespace

TEST(ScrollMotion, FollowsTheFingerAndStopsAtItsEnds) {
    Kiv::ScrollMotion motion = List(1000.0f);
    motion.Press(400.0f);
    EXPECT_FLOAT_EQ(motion.Drag(30.0f, kFrame), 430.0f);
    EXPECT_FLOAT_EQ(motion.Drag(-100.0f, kFrame), 330.0f);
    // 330 - 500 would be -170, so the position is held at 0; the next drag starts from there, not
    // from -170.
    EXPECT_FLOAT_EQ(motion.Drag(-500.0f, kFrame), 0.0f);
    EXPECT_FLOAT_EQ(motion.Drag(5000.0f, kFrame), 1000.0f);
}

TEST(ScrollMotion, KeepsItsSpeedAfterReleaseThenSlowsToAStop) {
    Kiv::ScrollMotion motion = List(100000.0f);
    Fling(motion, 20.0f, 10);  // 1200 units a second
    const float released = motion.Position();
    motion.Release(0.0f);
    ASSERT_TRUE(motion.Gliding());
    const float first = motion.Step(kFrame) - released;
    EXPECT_NEAR(first, 20.0f, 1.0f) << "the first frame after release moves as the finger did";
    float last = first;
    int frames = 1;
    // The first step is counted already. The cap of 600 ends the loop if the glide does not, and
    // the small margin below allows for float rounding.
    for (; motion.Gliding() && frames < 600; ++frames) {
        const float before = motion.Position();
        const float moved = motion.Step(kFrame) - before;
        EXPECT_LE(moved, last + 1e-4f);
        last = moved;
    }
    EXPECT_FALSE(motion.Gliding()) << "the glide ends by itself";
    EXPECT_LT(frames, 180) << "within three seconds";
    EXPECT_GT(motion.Position(), released + 200.0f);
}

TEST(ScrollMotion, AGlideStopsDeadAtAnEnd) {
    Kiv::ScrollMotion motion = List(300.0f);
    Fling(motion, 20.0f, 10);
    motion.Release(0.0f);
    // The glide starts at 200 with 100 units to go at about 20 a frame, so 120 frames are ample.
    for (int i = 0; i < 120; ++i) motion.Step(kFrame);
    EXPECT_FLOAT_EQ(motion.Position(), 300.0f);
    EXPECT_FALSE(motion.Gliding());
}

TEST(ScrollMotion, AFingerThatCameToRestThrowsNothing) {
    Kiv::ScrollMotion motion = List(1000.0f);
    Fling(motion, 20.0f, 10);
    motion.Release(Kiv::ScrollMotion::kRestTime * 2.0f);
    EXPECT_FALSE(motion.Gliding());
    EXPECT_FLOAT_EQ(motion.Step(kFrame), 200.0f);
}

TEST(ScrollMotion, WheelNotchesMoveByStepsWithinTheRange) {
    // The expected ends hold only for a kNotch from 50 to 250: one notch up from 50 must reach 0,
    // and two from 500 must not pass it.
    struct Case { float from; float notches; float to; } cases[] = {
        {0.0f, 1.0f, Kiv::ScrollMotion::kNotch}, {500.0f, -2.0f, 500.0f - 2.0f * Kiv::ScrollMotion::kNotch},
        {50.0f, -1.0f, 0.0f}, {950.0f, 3.0f, 1000.0f}};
    for (const Case& c : cases) {
        Kiv::ScrollMotion motion = List(1000.0f);
        EXPECT_FLOAT_EQ(motion.Wheel(c.from, c.notches), c.to) << c.from << " by " << c.notches;
    }
}
