/*
 * Checks shake tweens in two ways: played by the engine frame by frame on a Vec4, and sampled
 * straight from a ShakeMotion at chosen fractions of its length. SetUp seeds the shared random
 * generator, so each test draws a repeatable path. The first update after a sequence is made only
 * starts it at time zero, which is why the played tests run one extra frame before they count
 * time.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Tween/ShakeMotion.h"
#include "TweenTestSupport.h"

using Engine::LoopType;
using Engine::Vec3;
using Engine::Vec4;

class Shake : public TweenTest::TweenFixture {
protected:
    void SetUp() override { Engine::Random::Shared().Seed(11); }
};

TEST_F(Shake, StaysWithinStrengthAndReturnsToItsStart) {
    struct Case {
        Vec3 strength;
        int vibrato;
        float randomness;
        bool fade;
    } cases[] = {
        {Vec3(1.0f, 2.0f, 0.5f), 10, 90.0f, true}, {Vec3(1.0f, 2.0f, 0.5f), 10, 90.0f, false},
        {Vec3(0.3f, 0.3f, 0.0f), 20, 180.0f, true}, {Vec3(0.0f, 1.0f, 0.0f), 5, 45.0f, false},
        {Vec3(1.0f), 8, 0.0f, true},
    };
    for (const Case& c : cases) {
        engine.Clear();
        const Vec4 start(4.0f, -2.0f, 7.5f, 1.0f);
        Vec4 value = start;
        engine.CreateSequence().Append(engine.Shake(TweenTest::kValue, &value, 1.0f, c.strength, c.vibrato,
                                                    c.randomness, c.fade));
        Vec3 reach(0.0f);
        Frames(1);
        // These 59 frames end at 59/60 s, just short of the end, so every sample is still inside
        // the shake; the two frames after the loop cross it.
        for (int i = 0; i < 59; ++i) {
            Frames(1);
            const Vec3 offset = glm::abs(Vec3(value - start));
            reach = glm::max(reach, offset);
            for (int axis = 0; axis < 3; ++axis) {
                ASSERT_LE(offset[axis], c.strength[axis] * 1.0001f) << "axis " << axis << " frame " << i;
            }
            ASSERT_EQ(value.w, start.w);
        }
        float widest = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            // A strength of zero cannot be divided by, and the bound above already holds such an
            // axis still.
            if (c.strength[axis] == 0.0f) continue;
            EXPECT_GT(reach[axis], 0.0f) << "axis " << axis << " never moved";
            widest = std::max(widest, reach[axis] / c.strength[axis]);
        }
        EXPECT_GT(widest, 0.5f) << "the shake hardly moved";
        Frames(2);
        EXPECT_EQ(value, start);
    }
}

TEST_F(Shake, FadeShrinksTheSwings) {
    Engine::ShakeMotion motion(Vec3(1.0f), 10, 30.0f, true);
    std::vector<float> swings;
    for (int point = 1; point <= 10; ++point) {
        // The k-th point is reached at k / 11 of the way.
        swings.push_back(glm::length(motion.OffsetAt(static_cast<float>(point) / 11.0f)));
    }
    // Strictly smaller each time, so a fade that held its level for even one point would fail.
    for (std::size_t i = 1; i < swings.size(); ++i) EXPECT_LT(swings[i], swings[i - 1]) << i;
    EXPECT_EQ(motion.OffsetAt(1.0f), Vec3(0.0f));
}

TEST_F(Shake, WithoutRandomnessItSwingsAlongOneLine) {
    Engine::ShakeMotion motion(Vec3(1.0f), 6, 0.0f, false);
    const Vec3 first = motion.OffsetAt(1.0f / 7.0f);
    for (int point = 2; point <= 6; ++point) {
        const Vec3 offset = motion.OffsetAt(static_cast<float>(point) / 7.0f);
        // Odd points repeat the first offset and even ones mirror it: point 2 gives -first, point
        // 3 +first.
        const float sign = point % 2 == 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(glm::distance(offset, first * sign), 0.0f, 1e-5f) << point;
    }
}

TEST_F(Shake, SameSeedSamePathAtAnyFrameRate) {
    auto path = [&](float delta) {
        engine.Clear();
        // Both runs must draw the same random numbers, or their paths would differ for reasons
        // other than frame length.
        Engine::Random::Shared().Seed(3);
        Vec4 value(0.0f);
        engine.CreateSequence().Append(engine.Shake(TweenTest::kValue, &value, 1.0f, Vec3(1.0f), 12, 90.0f, true));
        Frames(1, delta);
        std::vector<Vec4> samples;
        for (int quarter = 0; quarter < 3; ++quarter) {
            // A quarter second is 30 fine frames or 2 coarse ones; rounding keeps a quotient like
            // 29.999 from losing a frame.
            Frames(static_cast<int>(std::lround(0.25f / delta)), delta);
            samples.push_back(value);
        }
        return samples;
    };
    const std::vector<Vec4> fine = path(1.0f / 120.0f), coarse = path(0.125f);
    ASSERT_EQ(fine.size(), coarse.size());
    for (std::size_t i = 0; i < fine.size(); ++i) EXPECT_LT(glm::distance(fine[i], coarse[i]), 1e-4f) << i;
}

TEST_F(Shake, RestartingLoopsShakeAroundTheSameStart) {
    Vec4 value(1.0f, 2.0f, 3.0f, 0.0f);
    engine.CreateSequence()
        .Append(engine.Shake(TweenTest::kValue, &value, 0.5f, Vec3(0.5f), 6, 90.0f, false))
        .SetLoops(3, LoopType::RESTART);
    Frames(1);
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        // The farthest corner of a 0.5 strength on three axes is sqrt(3 * 0.25) = sqrt(0.75) away.
        // A loop that took a displaced value as its start could drift past that.
        ASSERT_LE(glm::distance(Vec3(value), Vec3(1.0f, 2.0f, 3.0f)), std::sqrt(0.75f) * 1.0001f) << i;
    }
    EXPECT_EQ(value, Vec4(1.0f, 2.0f, 3.0f, 0.0f));
}
