/*
 * Checks what Sequence and Tween handles do when they are null, when their object has finished,
 * and when its pool slot has passed to something new. Calls through such handles must have no
 * effect, and the queries must report an inactive object. The pools are covered too: finished and
 * killed objects give their slots back, so a warmed-up engine stops growing. The last test covers
 * misuse that stops the program instead of being ignored.
 */
#include <string>

#include "TweenTestSupport.h"

using Engine::Sequence;
using Engine::Tween;
using Engine::Vec4;

class SequenceHandles : public TweenTest::TweenFixture {};

TEST_F(SequenceHandles, NullHandlesDoNothing) {
    Sequence sequence;
    Tween tween;
    EXPECT_FALSE(sequence);
    EXPECT_FALSE(tween);
    // Each call in the chain has to hand back a usable handle even though there is no sequence
    // behind it.
    sequence.AppendInterval(1.0f).SetId("x").SetLoops(-1).Append(tween);
    sequence.Play();
    sequence.Kill();
    tween.SetEase(Engine::Ease::IN_SINE);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(sequence.Id(), "");
    EXPECT_EQ(sequence.Duration(), 0.0f);
}

TEST_F(SequenceHandles, StaleHandlesNeverReachTheSlotsNextSequence) {
    Vec4 value(0.0f);
    int oldCalls = 0, newCalls = 0;
    Tween oldTween = LinearTo(value, 1.0f, 0.1f);
    Sequence old = engine.CreateSequence().Append(oldTween).AppendCallback([&] { ++oldCalls; });
    // More than enough for the 0.1 s tween and its callback, so both objects are finished and
    // their slots free.
    Frames(10);
    ASSERT_EQ(oldCalls, 1);
    ASSERT_FALSE(old.IsActive());

    // Pools reuse the last slot freed first: the next sequence and tween take the old ones' slots.
    Sequence fresh = engine.CreateSequence().SetId("fresh");
    Tween freshTween = LinearTo(value, 5.0f, 1.0f);
    fresh.Append(freshTween).AppendCallback([&] { ++newCalls; });

    // A handle converts to true once it has been given a sequence, even after that sequence is
    // gone. IsActive is the test for being alive.
    EXPECT_TRUE(old);
    EXPECT_FALSE(old == fresh);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Id(), "");
    old.Kill();
    old.Pause();
    old.SetId("stale").AppendCallback([&] { ++oldCalls; });
    oldTween.SetEase(Engine::Ease::IN_CUBIC);
    EXPECT_FALSE(oldTween.IsActive());

    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(fresh.Id(), "fresh");
    EXPECT_TRUE(freshTween.IsActive());
    Frames(1);
    Frames(30);
    // The new tween starts from the 1 that the old one left in value. Had the stale call set
    // IN_CUBIC, half way would read 1 + 4 * 0.125 = 1.5.
    EXPECT_NEAR(value.x, 3.0f, 1e-5f);  // half way from 1 to 5, still linear: the stale SetEase missed it
    Frames(30);
    EXPECT_EQ(oldCalls, 1);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(SequenceHandles, ClearMakesEveryHandleStale) {
    Vec4 value(0.0f);
    Tween tween = LinearTo(value, 1.0f, 1.0f);
    Sequence sequence = engine.CreateSequence().Append(tween);
    engine.Clear();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.ActiveSequenceCount(), 0);
    // Long enough for the one-second tween to have reached its end if Clear had left it running.
    Frames(60);
    EXPECT_EQ(value.x, 0.0f);
}

TEST_F(SequenceHandles, IdsCompareByEquality) {
    const std::string name = "button.animation";
    Sequence sequence = engine.CreateSequence().SetId(name);
    EXPECT_EQ(sequence.Id(), "button.animation");
    EXPECT_NE(sequence.Id(), "button");
    // 47 characters is the longest id accepted; one more stops the program.
    sequence.SetId(std::string(47, 'x'));
    EXPECT_EQ(sequence.Id().size(), 47u);
}

TEST_F(SequenceHandles, AppendingToAFinishedSequenceDropsTheStep) {
    Vec4 value(0.0f);
    Sequence sequence = engine.CreateSequence();
    // With no steps, the sequence starts in the first update and finishes in the second.
    Frames(2);
    ASSERT_FALSE(sequence.IsActive());
    Tween tween = LinearTo(value, 1.0f, 0.1f);
    sequence.Append(tween);  // the tween goes back to the pool instead of waiting forever
    EXPECT_FALSE(tween.IsActive());
    // A tween left waiting outside a sequence would stop the program in this update, so getting
    // through it also shows that the tween was released.
    Frames(30);
    EXPECT_EQ(value.x, 0.0f);
}

TEST_F(SequenceHandles, WarmPoolsDoNotGrow) {
    Vec4 value(0.0f);
    // All 300 are alive at once, which grows the pools to the size the rounds below need. The
    // capacities are read after these have finished.
    for (int i = 0; i < 300; ++i) {
        engine.CreateSequence().Append(LinearTo(value, 1.0f, 0.05f)).AppendInterval(0.05f);
    }
    Frames(20);
    ASSERT_EQ(engine.ActiveSequenceCount(), 0);
    const uint32_t sequences = engine.SequenceCapacity();
    const uint32_t tweens = engine.TweenCapacity();
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 300; ++i) {
            Sequence sequence = engine.CreateSequence().Append(LinearTo(value, 1.0f, 0.05f));
            // Killed sequences must return their slots and their tweens just as finished ones do.
            // Losing 150 a round would soon force the pools to grow.
            if (i % 2 == 0) sequence.Kill();
        }
        // One update to start and three for the 0.05 s tween, so each round is over before the
        // next begins.
        Frames(5);
    }
    EXPECT_EQ(engine.SequenceCapacity(), sequences);
    EXPECT_EQ(engine.TweenCapacity(), tweens);
}

using SequenceHandlesDeathTest = SequenceHandles;

TEST_F(SequenceHandlesDeathTest, ProgrammingErrorsStop) {
    EXPECT_DEATH(engine.CreateSequence().SetId(std::string(48, 'x')), "ids hold at most 47");
    Vec4 value(0.0f);
    Tween tween = LinearTo(value, 1.0f, 1.0f);
    // This append happens in the test's own process and lasts, so the append inside the next
    // EXPECT_DEATH is the second one for this tween.
    engine.CreateSequence().Append(tween);
    EXPECT_DEATH(engine.CreateSequence().Append(tween), "already in a sequence");
    // The returned handle is dropped on purpose: a tween still outside a sequence at the next
    // update is the error being tested.
    LinearTo(value, 2.0f, 0.5f);
    EXPECT_DEATH(Frames(1), "never appended");
}
