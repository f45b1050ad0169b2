/*
 * Checks how sequences repeat: where each loop type leaves the value, which steps and callbacks
 * run in each loop, and how loops and time are counted. The tests build a looping sequence on the
 * fixture's engine, advance it by fixed deltas, and compare the tweened value or a record made by
 * callbacks. Quarter and half second deltas are exact in binary, so those tests can compare floats
 * for equality. As a new sequence spends its first update starting, that update's delta does not
 * count towards the loops.
 */
#include <string>
#include <vector>

#include "TweenTestSupport.h"

using Engine::LoopType;
using Engine::Sequence;
using Engine::TweenMode;
using Engine::Vec4;

class SequenceLoops : public TweenTest::TweenFixture {
protected:
    /// x after each quarter second, from the first update that plays.
    std::vector<float> SampleQuarters(const Vec4& value, int count) {
        std::vector<float> samples;
        // Uses up the starting update, so that the first sample below is taken at 0.25 s and not
        // at 0.
        Frames(1, 0.25f);
        for (int i = 0; i < count; ++i) {
            Frames(1, 0.25f);
            samples.push_back(value.x);
        }
        return samples;
    }
};

TEST_F(SequenceLoops, RestartPlaysFromTheStartValuesAgain) {
    Vec4 value(0.0f);
    Sequence sequence = engine.CreateSequence().Append(LinearTo(value, 1.0f, 1.0f)).SetLoops(3, LoopType::RESTART);
    // Three loops of four quarters fill twelve samples. The thirteenth shows that the value stays
    // at 1 once the sequence has finished.
    const std::vector<float> samples = SampleQuarters(value, 13);
    // A loop's end is the next one's start: there the value is already back at 0.
    const std::vector<float> expected = {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f,
                                         0.0f,  0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    EXPECT_EQ(samples, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceLoops, RestartRewindsEveryStep) {
    // The second step's property goes back to its start when the loop restarts, not only when
    // the second step plays again.
    Vec4 first(0.0f), second(0.0f);
    engine.CreateSequence()
        .Append(LinearTo(first, 1.0f, 1.0f))
        .Append(LinearTo(second, 1.0f, 1.0f))
        .SetLoops(2, LoopType::RESTART);
    Frames(1, 0.5f);
    // Puts the sequence at 1.5 s, where the first step is done and the second is half way.
    Frames(3, 0.5f);
    EXPECT_EQ(first.x, 1.0f);
    EXPECT_EQ(second.x, 0.5f);
    // Crosses the loop's end at 2 s within one update and carries the remaining 0.25 s into the
    // next loop.
    Frames(1, 0.75f);  // a quarter into the second loop
    EXPECT_EQ(first.x, 0.25f);
    EXPECT_EQ(second.x, 0.0f);
}

TEST_F(SequenceLoops, YoyoPlaysOddLoopsBackwards) {
    Vec4 value(0.0f);
    std::string log;
    Sequence sequence = engine.CreateSequence()
                            .AppendCallback([&] { log += "A"; })
                            .Append(LinearTo(value, 1.0f, 1.0f))
                            .AppendCallback([&] { log += "B"; })
                            .SetLoops(3, LoopType::YOYO);
    const std::vector<float> samples = SampleQuarters(value, 12);
    // At the turns the samples read 1 and 0, as the end of one loop and the start of the next are
    // the same value.
    const std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    EXPECT_EQ(samples, expected);
    // AB forwards, BA backwards, then AB again: callbacks run in each direction, in the order in
    // which that loop reaches them.
    EXPECT_EQ(log, "ABBAAB");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceLoops, YoyoEndsOnTheStartAfterAnEvenCount) {
    Vec4 value(2.0f);
    engine.CreateSequence().Append(engine.To(TweenTest::kValue, &value, Vec4(5.0f), 0.4f)).SetLoops(2, LoopType::YOYO);
    // Two loops of 0.4 s take 48 frames; the rest show that the value then stays put.
    Frames(60);
    // Starting from 2 rather than 0 shows that the way back ends on the value the tween started
    // from.
    EXPECT_EQ(value, Vec4(2.0f));
}

TEST_F(SequenceLoops, WhereEachLoopEnds) {
    struct Case {
        TweenMode mode;
        LoopType loop;
        float ends[3];  // x at the end of loops 1, 2, 3 of a tween from x = 0 with value 2
    } cases[] = {
        {TweenMode::ABSOLUTE, LoopType::RESTART, {2.0f, 2.0f, 2.0f}},
        {TweenMode::ABSOLUTE, LoopType::YOYO, {2.0f, 0.0f, 2.0f}},
        {TweenMode::ABSOLUTE, LoopType::INCREMENTAL, {2.0f, 4.0f, 6.0f}},
        {TweenMode::RELATIVE, LoopType::RESTART, {2.0f, 2.0f, 2.0f}},
        {TweenMode::RELATIVE, LoopType::YOYO, {2.0f, 0.0f, 2.0f}},
        {TweenMode::RELATIVE, LoopType::INCREMENTAL, {2.0f, 4.0f, 6.0f}},
    };
    for (const Case& c : cases) {
        // value and ends belong to one pass of this loop, so no sequence that refers to them may
        // be left for the next case.
        engine.Clear();
        Vec4 value(0.0f);
        std::vector<float> ends;
        // The step-complete callback sees the value at the loop's end, before RESTART rewinds it,
        // so that case records 2 and not 0. INCREMENTAL starts each loop where the last one ended,
        // which gives 2, 4, 6.
        engine.CreateSequence()
            .Append(LinearTo(value, 2.0f, 1.0f, c.mode))
            .OnStepComplete([&] { ends.push_back(value.x); })
            .SetLoops(3, c.loop);
        Frames(200);
        // Stops the test on a wrong count, because the checks below index ends up to 2.
        ASSERT_EQ(ends.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(ends[i], c.ends[i], 1e-5f)
                << "mode " << static_cast<int>(c.mode) << ", loop kind " << static_cast<int>(c.loop) << ", loop " << i;
        }
        EXPECT_NEAR(value.x, c.ends[2], 1e-5f);
    }
}

TEST_F(SequenceLoops, StepCompleteRunsOncePerLoop) {
    int loops = 0, finished = 0;
    Sequence forever = engine.CreateSequence().AppendInterval(0.1f).OnStepComplete([&] { ++loops; }).SetLoops(-1);
    Sequence twice = engine.CreateSequence().AppendInterval(0.1f).OnStepComplete([&] { ++finished; }).SetLoops(2);
    Frames(1);
    Frames(60);  // one second: ten loops of 0.1 s
    EXPECT_EQ(loops, 10);
    EXPECT_EQ(forever.CompletedLoops(), 10);
    EXPECT_TRUE(forever.IsActive());
    // The last loop reports its completion too, so two loops give two calls.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(twice.IsActive());
}

TEST_F(SequenceLoops, ALoopOfNoLengthPlaysOncePerUpdate) {
    int calls = 0;
    engine.CreateSequence().AppendCallback([&] { ++calls; }).SetLoops(-1);
    Frames(1);
    // A loop without length uses up no time, so repeating it while time is left would never end.
    // It is held to one pass per update, giving five calls after the starting update.
    Frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(SequenceLoops, ElapsedCountsTheCurrentLoop) {
    Sequence sequence = engine.CreateSequence().AppendInterval(0.5f).AppendInterval(0.5f).SetLoops(-1, LoopType::YOYO);
    // The duration is that of a single loop, 0.5 + 0.5, even though the sequence repeats forever.
    EXPECT_EQ(sequence.Duration(), 1.0f);
    Frames(1, 0.3f);
    Frames(5, 0.3f);  // 1.5 s: half way through the second (backwards) loop
    // Elapsed time is counted within the current loop: 1.5 s in total, less the 1 s of the
    // finished loop.
    EXPECT_NEAR(sequence.Elapsed(), 0.5f, 1e-6f);
}
