/*
 * Fixes the exact numeric behaviour of the math helpers and of the random choices built on the
 * shared generator. Many helpers accept and return double but calculate in float, so expected
 * values are often a float result widened to double and compared exactly. Changing such a helper
 * to real double arithmetic would break these comparisons. The random tests check bounds on every
 * draw, but mostly put loose limits on how often each result appears.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/Core/Random.h"
#include "Kiv/List_Random.h"
#include "Kiv/Math.h"

namespace Math = Kiv::Math;

namespace {

// Every draw goes through the shared generator: seed it so each test sees the same numbers.
class MathRandomTest : public testing::Test {
protected:
    MathRandomTest() { Engine::Random::Shared().Seed(20260101); }
};

}  // namespace

TEST_F(MathRandomTest, IntegerRangesIncludeBothEnds) {
    // Equal bounds are legal and leave a single possible result.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Math::Random(3, 3), 3);
    int seen[2] = {};
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = Math::Random(0, 1);
        ASSERT_TRUE(v == 0 || v == 1) << v;
        ++seen[v];
    }
    // About 500 of each are expected with a standard deviation near 16, so 400 leaves a margin of
    // some six deviations.
    EXPECT_GT(seen[0], 400);
    EXPECT_GT(seen[1], 400);
}

TEST_F(MathRandomTest, FloatRangesStayInsideAndDoubleBoundsGoThroughFloat) {
    for (int i = 0; i < 10000; ++i) {
        const float f = Math::Random(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
    }
    // The result equals 0.1f, which is not the double 0.1, so the bounds must have been narrowed
    // to float.
    EXPECT_EQ(Math::Random(0.1, 0.1), 0.1f);
    EXPECT_EQ(Math::Random(2.0f, 2.0f), 2.0f);
}

// The draw is a whole number from 0 to 100, both included, and the answer is true when it lies
// below the probability. For 50 the draws 0 to 49 succeed, giving 50/101; 100 still fails on a
// draw of 100; 0.5 succeeds only on 0.
TEST_F(MathRandomTest, ProbablyDrawsOneOf101Values) {
    constexpr int kDraws = 101000;
    struct Case {
        double probability;
        double expected;  // chance of true
    } cases[] = {{50, 50.0 / 101}, {1, 1.0 / 101}, {100, 100.0 / 101}, {0, 0}, {-5, 0}, {100.5, 1}, {0.5, 1.0 / 101}};
    for (const Case& c : cases) {
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) hits += Math::Probably(c.probability) ? 1 : 0;
        const double rate = static_cast<double>(hits) / kDraws;
        if (c.expected == 0 || c.expected == 1) {
            EXPECT_EQ(rate, c.expected) << c.probability;
        } else {
            // At a chance near one half the standard deviation over 101000 draws is about 0.0016,
            // so 0.006 allows nearly four deviations.
            EXPECT_NEAR(rate, c.expected, 0.006) << c.probability;
        }
    }
}

// The reference generator has the same seed and makes two draws by hand. Matching next bits prove
// that each call used exactly one draw; returning early for 0 or 1000 would shift every later
// random number.
TEST_F(MathRandomTest, ProbablyDrawsEvenWhenTheAnswerIsCertain) {
    Engine::Random expected(77);
    Engine::Random::Shared().Seed(77);
    Math::Probably(0);
    Math::Probably(1000);
    expected.Range(0, 100);
    expected.Range(0, 100);
    EXPECT_EQ(Engine::Random::Shared().NextBits(), expected.NextBits());
}

TEST_F(MathRandomTest, ChoicesCoverEveryElement) {
    const std::array<int32_t, 3> values = {4, 8, 15};
    const std::vector<const char*> names = {"ball", "plate"};
    int seenValues[3] = {}, seenNames[2] = {};
    for (int i = 0; i < 3000; ++i) {
        const int32_t v = Math::Random(values);
        ++seenValues[v == 4 ? 0 : v == 8 ? 1 : 2];
        ++seenNames[Kiv::List_Random::Random(names) == names[0] ? 0 : 1];
    }
    // Over 3000 draws each of the three values is expected about 1000 times and each of the two
    // names about 1500 times.
    for (int count : seenValues) EXPECT_GT(count, 850);
    for (int count : seenNames) EXPECT_GT(count, 1300);
}

TEST(MathDeathTest, ChoosingFromNothingIsAProgrammingError) {
    EXPECT_DEATH(Math::Random(std::span<const int32_t>()), "empty");
    EXPECT_DEATH(Kiv::List_Random::Random(std::vector<int>()), "List_Random::Random: the list is empty");
}

TEST(Math, RoundHalvesGoToTheEvenNeighbour) {
    struct Case {
        // Ties go to the even side, so 0.5 gives 0 and 2.5 gives 2, while 1.5 and 3.5 go up to 2
        // and 4. Values off the tie, such as 2.4 and 2.6, round to the nearest.
        double value, rounded;
    } cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4},   {-0.5, -0}, {-1.5, -2},
                 {-2.5, -2}, {2.4, 2},  {2.6, 3},   {-2.6, -3}, {7, 7},     {1e7 + 0.5, 1e7}};
    for (const Case& c : cases) EXPECT_EQ(Math::Round(c.value), c.rounded) << c.value;
}

TEST(Math, FloorAbsMinMaxAndClamp) {
    EXPECT_EQ(Math::Floor(2.7), 2.0);
    EXPECT_EQ(Math::Floor(-2.1), -3.0);
    EXPECT_EQ(Math::Abs(-4), 4);
    EXPECT_EQ(Math::Abs(INT32_MIN), INT32_MIN) << "wraps like a 32-bit integer";
    EXPECT_EQ(Math::Abs(-1.5f), 1.5f);
    EXPECT_EQ(Math::Abs(-0.1), static_cast<double>(0.1f));
    EXPECT_EQ(Math::Max(3, -7), 3);
    EXPECT_EQ(Math::Min(3, -7), -7);
    EXPECT_EQ(Math::Max(0.1, 0.2), static_cast<double>(0.2f));
    EXPECT_EQ(Math::Min(0.5f, -0.5f), -0.5f);

    struct Case {
        // The last two rows have reversed bounds: with a minimum of 10 and a maximum of 0, both 5
        // and -5 give the minimum, 10.
        int32_t num, min, max, clamped;
    } cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 0, 0}, {5, 10, 0, 10}, {-5, 10, 0, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(Math::Range(c.num, c.min, c.max), c.clamped) << c.num << " in " << c.min << ".." << c.max;
        // The table holds small whole numbers, which float and double represent exactly, so the
        // same rows serve all three overloads.
        EXPECT_EQ(Math::Range(float(c.num), float(c.min), float(c.max)), float(c.clamped));
        EXPECT_EQ(Math::Range(double(c.num), double(c.min), double(c.max)), double(c.clamped));
    }
    EXPECT_EQ(Math::Range(0.3, 0.0, 1.0), static_cast<double>(0.3f));
}

TEST(Math, AnglesInSinglePrecision) {
    constexpr double kPi = std::numbers::pi;
    EXPECT_EQ(Math::Atan2(1, 0), static_cast<double>(static_cast<float>(kPi / 2)));
    EXPECT_EQ(Math::Atan2(0, -1), static_cast<double>(static_cast<float>(kPi)));
    EXPECT_NEAR(Math::Atan2(1, 1), kPi / 4, 1e-6);
    EXPECT_NEAR(Math::Atan2(-1, 0), -kPi / 2, 1e-6) << "the first argument is the ordinate";
    EXPECT_EQ(Math::Cos(0), 1.0);
    EXPECT_EQ(Math::Sin(kPi / 2), 1.0);
    EXPECT_EQ(Math::Cos(1.0), static_cast<double>(std::cos(1.0f)));
    EXPECT_NE(Math::Cos(1.0), std::cos(1.0)) << "computed in float, not double";

    // These are the float factors 57.29578f and 0.017453292f written out as doubles, which is why
    // the digits leave the true values after about the eighth.
    EXPECT_EQ(Math::Rad2Deg(1), 57.295780181884766);
    EXPECT_EQ(Math::Deg2Rad(1), 0.01745329238474369);
    EXPECT_EQ(Math::Rad2Deg(kPi), static_cast<double>(static_cast<float>(kPi) * 57.29578f));
    EXPECT_EQ(Math::Deg2Rad(180), static_cast<double>(180.0f * 0.017453292f));
}

TEST(Math, PowAndLerp) {
    EXPECT_EQ(Math::Pow(2, 10), 1024.0);
    EXPECT_EQ(Math::Pow(1.1, 2), static_cast<double>(std::pow(1.1f, 2.0f)));
    EXPECT_EQ(Math::Pow(4, 0.5), 2.0);

    struct Case {
        // The value is clamped to 0..1 before blending, so -1 gives 0 and 2 gives 10. Descending
        // ranges work too: 10 + (0 - 10) * 0.25 = 7.5.
        double min, max, value, result;
    } cases[] = {{0, 10, 0.5, 5}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.25, 7.5}, {-4, 4, 1, 4}};
    for (const Case& c : cases) EXPECT_EQ(Math::Lerp(c.min, c.max, c.value), c.result) << c.value;
    EXPECT_EQ(Math::Lerp(0, 1, 0.1), static_cast<double>(0.1f));
}
