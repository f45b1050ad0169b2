/*
 * Checks that Random repeats its sequence for equal seeds, reaches both ends of an integer range
 * and keeps float draws within their bounds.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"

TEST(Random, SameSeedSameSequence) {
    Engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextBits();
        EXPECT_EQ(x, b.NextBits());
        differs |= x != c.NextBits();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntegerRangeIncludesBothEnds) {
    Engine::Random random(7);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        const int v = random.Range(-1, 1);
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 1);
        ++seen[v + 1];
    }
    // 3000 draws over three values average 1000 each, so 800 leaves room for chance yet fails if
    // an end, counted as 0, is left out.
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(INT32_MIN, INT32_MIN), INT32_MIN);
}

TEST(Random, FloatRangeStaysInside) {
    Engine::Random random(9);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float v = random.Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}
