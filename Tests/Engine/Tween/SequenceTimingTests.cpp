/*
 * Checks when sequences start, how time passes through their steps, and in what order they play.
 * The tests advance the fixture's engine by chosen deltas and record in callbacks the frame or
 * order in which steps were reached. The first update after creation starts a sequence without
 * moving it, so most tests spend one update on that before counting. Time left over when a step
 * ends goes to the next step, and steps without length take none.
 */
#include <string>
#include <vector>

#include "TweenTestSupport.h"

using Engine::Sequence;
using Engine::Vec4;
using TweenTest::kFrame;

class SequenceTiming : public TweenTest::TweenFixture {};

TEST_F(SequenceTiming, StartsOnTheUpdateAfterItWasMade) {
    Vec4 value(0.0f);
    Sequence sequence = engine.CreateSequence().Append(LinearTo(value, 1.0f, 1.0f));
    EXPECT_TRUE(sequence.IsPlaying());
    Frames(1, 0.1f);
    EXPECT_EQ(value.x, 0.0f);
    // The first update's 0.1 s is not counted, so a new sequence does not skip ahead by the length
    // of the frame it was made in.
    EXPECT_EQ(sequence.Elapsed(), 0.0f);
    Frames(1, 0.1f);
    EXPECT_NEAR(value.x, 0.1f, 1e-6f);
    EXPECT_NEAR(sequence.Elapsed(), 0.1f, 1e-6f);
}

TEST_F(SequenceTiming, PausedBeforeItStartsItNeverStarts) {
    int calls = 0;
    Sequence sequence = engine.CreateSequence().AppendCallback([&] { ++calls; });
    sequence.Pause();
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_FALSE(sequence.IsPlaying());
    sequence.Play();
    // A single update is enough after Play, unlike for a new sequence, which needs one more to
    // start.
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, WaitEndsOnTheUpdateThatReachesIt) {
    struct Case {
        float wait, delta;
        int frames;
    } cases[] = {{0.5f, 1.0f / 60.0f, 30}, {0.5f, 1.0f / 30.0f, 15}, {0.5f, 0.02f, 25}, {0.5f, 0.1f, 5},
                 {0.5f, 0.3f, 2},          {1.0f / 3.0f, 1.0f / 60.0f, 20},             {100.0f, 1.0f / 60.0f, 6000}};
    for (const Case& c : cases) {
        engine.Clear();
        int frame = 0;
        int firedOn = -1;
        engine.CreateSequence().AppendInterval(c.wait).AppendCallback([&] { firedOn = frame; });
        Frames(1, c.delta);
        // Runs at most one frame past the expected one, so a failure shows either the wrong frame
        // or -1 for a callback that has not fired.
        for (frame = 1; frame <= c.frames + 1 && firedOn < 0; ++frame) Frames(1, c.delta);
        EXPECT_EQ(firedOn, c.frames) << c.wait << " s in frames of " << c.delta << " s";
    }
}

TEST_F(SequenceTiming, LeftoverTimeGoesOnToTheNextSteps) {
    // Ten waits of 0.01 s in frames of 1/60 s: each callback fires on the frame that reaches its
    // time, so the chain lasts 0.1 s (6 frames) instead of one step per frame.
    std::vector<int> firedOn;
    int frame = 0;
    Sequence sequence = engine.CreateSequence();
    for (int i = 0; i < 10; ++i) sequence.AppendInterval(0.01f).AppendCallback([&] { firedOn.push_back(frame); });
    Frames(1);
    for (frame = 1; frame <= 6; ++frame) Frames(1);
    // Callback n is due at n * 0.01 s. Frame 1 ends at 0.0167 s and reaches the first; frame 2
    // ends at 0.0333 s and reaches those at 0.02 and 0.03 s.
    EXPECT_EQ(firedOn, (std::vector<int>{1, 2, 2, 3, 3, 4, 5, 5, 6, 6}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, CompletionLandsOnTheLastValuesAndRunsTheFinalCallbacks) {
    Vec4 value(0.0f);
    std::string log;
    Sequence sequence = engine.CreateSequence()
                            .Append(engine.To(TweenTest::kValue, &value, Vec4(0.3f, 0.7f, -2.1f, 1.0f), 0.35f))
                            .AppendCallback([&] { log += "last step;"; })
                            .OnStepComplete([&] { log += "loop;"; });
    EXPECT_EQ(engine.ActiveSequenceCount(), 1);
    Frames(1);
    Frames(22);  // 0.3667 s
    // Compared exactly although the last frame overshoots the 0.35 s: the tween has to finish on
    // its end values, not near them.
    EXPECT_EQ(value, Vec4(0.3f, 0.7f, -2.1f, 1.0f));
    // The sequence's own last step runs before the step-complete callback.
    EXPECT_EQ(log, "last step;loop;");
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(engine.ActiveSequenceCount(), 0);
}

TEST_F(SequenceTiming, TimeScaleAndUnscaledTime) {
    int plain = 0, fast = 0, unscaled = 0;
    engine.CreateSequence().AppendInterval(0.5f).AppendCallback([&] { ++plain; });
    engine.CreateSequence().AppendInterval(0.5f).AppendCallback([&] { ++fast; }).SetTimeScale(2.0f);
    engine.CreateSequence().AppendInterval(0.5f).AppendCallback([&] { ++unscaled; }).SetUnscaled(true);
    // The game runs at half speed: scaled time moves half as fast as unscaled time.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) engine.Update(kFrame * 0.5f, kFrame);
    };
    frames(1);
    // With the starting update set apart, this makes 29 counted frames. The fast sequence gains 2
    // * 1/120 s a frame and the unscaled one 1/60 s, so both need 30 for 0.5 s.
    frames(29);
    EXPECT_EQ(plain + fast + unscaled, 0);
    frames(1);
    EXPECT_EQ(fast, 1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(plain, 0);
    // The plain sequence gains 1/120 s a frame and needs 60; this stops at 59.
    frames(29);
    EXPECT_EQ(plain, 0);
    frames(1);
    EXPECT_EQ(plain, 1);
}

TEST_F(SequenceTiming, SequencesAdvanceInCreationOrder) {
    std::string log;
    auto make = [&](const char* name) {
        // name is captured by value because make's parameter is gone by the time the callback
        // runs.
        return engine.CreateSequence().AppendInterval(1.0f).AppendCallback([&log, name] { log += name; });
    };
    make("A");
    Sequence b = make("B");
    make("C");
    b.Kill();
    // A zero delta lets the engine take back B's slot without moving A and C along their waits.
    Frames(1, 0.0f);  // B is recycled here
    const uint32_t capacity = engine.SequenceCapacity();
    make("D");  // takes B's slot, yet plays after C
    // Gives D its starting update, so that all three are ready to play in the next one.
    Frames(1, 0.0f);
    // Five seconds pass all three waits in a single update, so the log shows the order in which
    // the engine visits the sequences.
    Frames(1, 5.0f);
    EXPECT_EQ(log, "ACD");
    EXPECT_EQ(engine.SequenceCapacity(), capacity);
}
