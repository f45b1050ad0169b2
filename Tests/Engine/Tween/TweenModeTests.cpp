#include <string>
#include <vector>

#include "TweenTestSupport.h"

using Engine::Ease;
using Engine::TweenMode;
using Engine::Vec4;
using TweenTest::kValue;

class TweenModes : public TweenTest::TweenFixture {};

TEST_F(TweenModes, AbsoluteReadsItsStartWhenItStartsPlaying) {
    Vec4 value(0.0f);
    engine.CreateSequence()
        .AppendInterval(0.5f)
        .Append(LinearTo(value, 5.0f, 0.5f))
        .Append(LinearTo(value, 1.0f, 0.5f));
    Frames(1);
    Frames(15);
    value.x = 3.0f;  // moved by someone else before the first tween starts
    Frames(15);
    EXPECT_NEAR(value.x, 3.0f, 1e-5f);
    Frames(15);
    EXPECT_NEAR(value.x, 4.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(value.x, 5.0f, 1e-5f);  // the second tween starts where the first one ended
    Frames(15);
    EXPECT_NEAR(value.x, 3.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(value.x, 1.0f);
}

TEST_F(TweenModes, DefaultEaseIsOutQuad) {
    Vec4 value(0.0f);
    engine.CreateSequence().Append(engine.To(kValue, &value, Vec4(1.0f), 1.0f));
    Frames(1, 0.5f);
    Frames(1, 0.5f);
    EXPECT_EQ(value, Vec4(0.75f));
}

TEST_F(TweenModes, RelativeTweensRunningAtOnceAddUp) {
    Vec4 value(10.0f, 0.0f, 0.0f, 0.0f);
    // Three sequences on one property: two relative moves and one that starts half way.
    engine.CreateSequence().Append(engine.To(kValue, &value, Vec4(1.0f, 2.0f, 0.0f, 0.0f), 1.0f, TweenMode::RELATIVE));
    engine.CreateSequence().Append(LinearTo(value, -4.0f, 0.5f, TweenMode::RELATIVE));
    engine.CreateSequence().AppendInterval(0.5f).Append(LinearTo(value, 3.0f, 1.0f, TweenMode::RELATIVE));
    Frames(1, 0.25f);
    Frames(2, 0.25f);
    // OutQuad at 0.5 gives three quarters of the first; the second has ended.
    EXPECT_NEAR(value.x, 10.0f + 0.75f - 4.0f, 1e-5f);
    EXPECT_NEAR(value.y, 1.5f, 1e-5f);
    Frames(6, 0.25f);
    EXPECT_NEAR(value.x, 10.0f + 1.0f - 4.0f + 3.0f, 1e-5f);
    EXPECT_NEAR(value.y, 2.0f, 1e-5f);
}

TEST_F(TweenModes, AnglesTurnTheShortWay) {
    struct Case {
        float from, target, end;
    } cases[] = {
        {350.0f, 10.0f, 370.0f}, {10.0f, 350.0f, -10.0f}, {0.0f, 180.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},  {90.0f, 810.0f, 90.0f},  {-170.0f, 170.0f, -190.0f}, {0.0f, 179.0f, 179.0f},
    };
    for (const Case& c : cases) {
        engine.Clear();
        Vec4 value(c.from, 0.0f, 0.0f, 0.0f);
        engine.CreateSequence().Append(LinearTo(value, c.target, 1.0f, TweenMode::ANGLES));
        Frames(1);
        Frames(30);
        EXPECT_NEAR(value.x, (c.from + c.end) / 2.0f, 1e-3f) << c.from << " to " << c.target;
        Frames(31);
        EXPECT_NEAR(value.x, c.end, 1e-4f) << c.from << " to " << c.target;
    }
}

TEST_F(TweenModes, RelativeAnglesKeepFullTurns) {
    Vec4 value(30.0f, 0.0f, 0.0f, 0.0f);
    engine.CreateSequence().Append(LinearTo(value, 720.0f, 1.0f, TweenMode::ANGLES_RELATIVE));
    engine.CreateSequence().Append(LinearTo(value, -90.0f, 1.0f, TweenMode::ANGLES_RELATIVE));
    Frames(1);
    Frames(30);
    EXPECT_NEAR(value.x, 30.0f + 360.0f - 45.0f, 1e-3f);
    Frames(31);
    EXPECT_NEAR(value.x, 30.0f + 720.0f - 90.0f, 1e-3f);
}

TEST_F(TweenModes, FloatHandsEachEasedValueToItsCallback) {
    std::vector<float> values;
    engine.CreateSequence().Append(
        engine.Float(2.0f, 4.0f, 1.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::IN_QUAD));
    Frames(1, 0.25f);
    Frames(5, 0.25f);
    EXPECT_EQ(values, (std::vector<float>{2.125f, 2.5f, 3.125f, 4.0f}));
}

TEST_F(TweenModes, ElasticPeriodIsInSeconds) {
    // A period of 0.6 s on a tween of 2 s is 0.3 of its length.
    Vec4 value(0.0f);
    engine.CreateSequence().Append(
        engine.To(kValue, &value, Vec4(1.0f), 2.0f).SetEase(Ease::OUT_ELASTIC, 0.0f, 0.6f));
    Frames(1, 0.5f);
    Frames(1, 0.5f);
    EXPECT_NEAR(value.x, Engine::Easing::OutElastic(0.25f, 1.0f, 0.3f), 1e-6f);
    EXPECT_NEAR(value.x, 0.9116117f, 1e-6f);
}

TEST_F(TweenModes, KillTargetStopsWhatAnimatesIt) {
    Vec4 node(0.0f), other(0.0f);
    std::string log;
    // Owned by the node: killed, its callbacks never run.
    engine.CreateSequence().SetTarget(&node).Append(LinearTo(node, 1.0f, 1.0f)).AppendCallback([&] { log += "own;"; });
    // Owned by someone else, animating the node too: only the node's tween falls silent.
    engine.CreateSequence()
        .Append(LinearTo(node, 5.0f, 0.5f))
        .Append(LinearTo(other, 1.0f, 1.0f))
        .AppendCallback([&] { log += "other;"; });
    engine.KillTarget(nullptr);  // kills nothing
    Frames(1);
    Frames(15);
    const float stopped = node.x;
    engine.KillTarget(&node);
    EXPECT_EQ(engine.ActiveSequenceCount(), 1);
    Frames(120);
    EXPECT_EQ(node.x, stopped);
    EXPECT_EQ(other.x, 1.0f);
    EXPECT_EQ(log, "other;");
}

TEST_F(TweenModes, KillTargetReachesWhatNamesTheTargetNow) {
    Vec4 first(0.0f), second(0.0f), node(0.0f);
    // Retargeted: the old target no longer owns it.
    engine.CreateSequence().SetTarget(&first).SetTarget(&second).AppendInterval(1.0f);
    // A sequence of the node that already completed, then one that still animates the node.
    engine.CreateSequence().SetTarget(&node).AppendInterval(0.1f);
    Frames(1);
    Frames(10);
    EXPECT_EQ(engine.ActiveSequenceCount(), 1);
    engine.CreateSequence().Append(LinearTo(node, 1.0f, 1.0f));
    // A tween of the node made and not yet appended goes back to the pool.
    const Engine::Tween loose = LinearTo(node, 2.0f, 1.0f);

    engine.KillTarget(&first);
    EXPECT_EQ(engine.ActiveSequenceCount(), 2);
    engine.KillTarget(&node);
    EXPECT_FALSE(loose.IsActive());
    Frames(30);
    EXPECT_EQ(node.x, 0.0f);
    engine.KillTarget(&second);
    EXPECT_EQ(engine.ActiveSequenceCount(), 1);  // the silenced tween's sequence plays on
    engine.KillTarget(&node);                    // nothing names the node any more
}
