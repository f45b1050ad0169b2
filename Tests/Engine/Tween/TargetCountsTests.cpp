#include <gtest/gtest.h>

#include <vector>

#include "Engine/Tween/TargetCounts.h"

TEST(TargetCounts, CountsSurviveGrowthAndRemovalsInAnyOrder) {
    // Addresses 16 bytes apart, like neighbouring records, in a table that must grow twice.
    std::vector<char> storage(16 * 200);
    auto at = [&](int i) { return static_cast<const void*>(&storage[static_cast<std::size_t>(i) * 16]); };
    Engine::TargetCounts counts(40);
    for (int i = 0; i < 200; ++i)
        for (int n = 0; n <= i % 3; ++n) counts.Add(at(i));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(counts.Count(at(i)), i % 3 + 1) << i;

    // Take every other target out entirely, from the back, then check every one.
    for (int i = 199; i >= 0; i -= 2)
        for (int n = 0; n <= i % 3; ++n) counts.Remove(at(i));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(counts.Count(at(i)), i % 2 == 1 ? 0 : i % 3 + 1) << i;
    EXPECT_EQ(counts.Count(nullptr), 0);

    counts.Add(at(1));
    EXPECT_EQ(counts.Count(at(1)), 1);
    EXPECT_DEATH(counts.Remove(at(3)), "was not added");
}
