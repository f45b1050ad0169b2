/*
 * Checks what sequence callbacks may do to the engine while it is updating: kill, pause or extend
 * their own sequence, kill others, and create new ones. Each test builds sequences on the
 * fixture's engine, steps it with Frames, and reads a log or counter that the callbacks write. A
 * sequence made outside an update spends its first update starting and plays from the second, so
 * the frame counts include one extra. Callbacks hold references to the test's locals, which
 * therefore have to outlive the updates. Calling Update or Clear from a callback is a programming
 * error that stops the program.
 */
#include <string>

#include "TweenTestSupport.h"

using Engine::Sequence;
using Engine::Vec4;

class SequenceCallbacks : public TweenTest::TweenFixture {};

TEST_F(SequenceCallbacks, KillNeverCompletes) {
    Vec4 value(0.0f);
    std::string log;
    Sequence sequence = engine.CreateSequence()
                            .Append(LinearTo(value, 1.0f, 1.0f))
                            .AppendCallback([&] { log += "finish;"; })
                            .OnStepComplete([&] { log += "loop;"; });
    Frames(1);
    // Half of the one-second tween has played by now, so the kill lands in the middle of a step.
    Frames(30);
    sequence.Kill();
    const float stopped = value.x;
    Frames(120);
    EXPECT_EQ(log, "");
    EXPECT_EQ(value.x, stopped);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(engine.ActiveSequenceCount(), 0);
}

TEST_F(SequenceCallbacks, ACallbackKillingItsOwnSequenceStopsIt) {
    std::string log;
    // The handle is declared before its steps are added so that the callback can capture it by
    // reference and kill through it.
    Sequence sequence = engine.CreateSequence();
    sequence.AppendCallback([&] { log += "a;"; })
        .AppendCallback([&] {
            log += "b;";
            sequence.Kill();
        })
        .AppendCallback([&] { log += "c;"; })
        .OnStepComplete([&] { log += "loop;"; });
    Frames(3);
    // Neither the step after the kill nor the step-complete callback runs, although both were due
    // in this same update.
    EXPECT_EQ(log, "a;b;");
}

TEST_F(SequenceCallbacks, ACallbackKillingAnotherSequenceStopsItAtOnce) {
    // All three are due in the same update: the first kills the third before it plays,
    // and the second kills the first after it played.
    std::string log;
    // Both handles exist before the lambdas that capture them. third is still null when the first
    // callback is added and is assigned before any update runs that callback.
    Sequence first, third;
    first = engine.CreateSequence().AppendCallback([&] {
        log += "1;";
        third.Kill();
    });
    engine.CreateSequence().AppendCallback([&] {
        log += "2;";
        first.Kill();
    });
    third = engine.CreateSequence().AppendCallback([&] { log += "3;"; });
    Frames(3);
    EXPECT_EQ(log, "1;2;");
    EXPECT_EQ(engine.ActiveSequenceCount(), 0);
}

TEST_F(SequenceCallbacks, ASequenceMadeByACallbackStartsOnTheNextUpdate) {
    std::string log;
    int frame = 0;
    engine.CreateSequence().AppendCallback([&] {
        log += "outer " + std::to_string(frame) + ";";
        engine.CreateSequence().AppendCallback([&] { log += "inner " + std::to_string(frame) + ";"; });
    });
    for (frame = 0; frame < 4; ++frame) Frames(1);
    // The outer sequence starts in update 0 and plays in update 1. The inner one is made during
    // update 1 and plays in update 2, not within the update that made it.
    EXPECT_EQ(log, "outer 1;inner 2;");
}

TEST_F(SequenceCallbacks, ACallbackPausingItsOwnSequenceHoldsItThere) {
    std::string log;
    Sequence sequence = engine.CreateSequence();
    sequence.AppendCallback([&] { sequence.Pause(); }).AppendCallback([&] { log += "after;"; });
    Frames(5);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(sequence.IsActive());
    sequence.Play();
    // One update is enough, as the sequence has already started. It goes on with the step after
    // the pause; running the pausing callback again would hold it once more and leave the log
    // empty.
    Frames(1);
    EXPECT_EQ(log, "after;");
}

TEST_F(SequenceCallbacks, ACallbackMayAppendToItsOwnSequence) {
    // Appending past the steps' reserved room moves them; the running callback must survive that.
    std::string log;
    Sequence sequence = engine.CreateSequence();
    sequence.AppendCallback([&] {
        // i is captured by value because the loop is over before these callbacks run.
        for (int i = 0; i < 20; ++i) sequence.AppendCallback([&log, i] { log += std::to_string(i % 10); });
        // Reads the running lambda's own capture after the steps have moved, which is the access
        // that has to stay valid.
        log += "grown;";
    });
    Frames(2);
    // The twenty new steps take no time, so they play in the same update as the callback that
    // added them.
    EXPECT_EQ(log, "grown;01234567890123456789");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceCallbacks, KillTargetFromACallback) {
    int target = 0;
    std::string log;
    // Made first, so it plays before the targeted sequence in the update where both are due.
    engine.CreateSequence().AppendCallback([&] { engine.KillTarget(&target); });
    engine.CreateSequence().SetTarget(&target).AppendCallback([&] { log += "killed one ran;"; });
    Frames(3);
    EXPECT_EQ(log, "");
}

TEST_F(SequenceCallbacks, FloatTweenCallbackMayKillItsSequence) {
    Sequence sequence = engine.CreateSequence();
    int calls = 0;
    sequence.Append(engine.Float(0.0f, 1.0f, 1.0f, [&](float) {
        ++calls;
        sequence.Kill();
    }));
    Frames(10);
    // The kill during the first value stops the tween at once: no later value arrives, not even
    // the final one.
    EXPECT_EQ(calls, 1);
}

using SequenceCallbacksDeathTest = SequenceCallbacks;

TEST_F(SequenceCallbacksDeathTest, UpdateOrClearFromACallbackStops) {
    engine.CreateSequence().AppendCallback([&] { engine.Update(0.1f, 0.1f); });
    EXPECT_DEATH(Frames(2), "called from a sequence callback");
    // EXPECT_DEATH runs its statement in a child process, so the first sequence is still waiting
    // in this one. Without this Clear its callback would stop the next Frames call before the
    // second callback was tried.
    engine.Clear();
    engine.CreateSequence().AppendCallback([&] { engine.Clear(); });
    EXPECT_DEATH(Frames(2), "called from a sequence callback");
}
