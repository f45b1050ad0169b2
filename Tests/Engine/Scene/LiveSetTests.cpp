#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "Engine/Scene/LiveSet.h"

namespace {

// What a visit does to the sets when it reaches `at`: sets or clears `index` in the walked set
// or in the one it is combined with.
struct Change {
    std::size_t at;
    std::size_t index;
    bool live;
    bool inAlso;
};

struct Sets {
    Engine::LiveSet walked, also;
    std::vector<bool> walkedBits, alsoBits;  // the same contents, plainly

    // Room past `count`: a visit may set indices the walk does not reach.
    explicit Sets(std::size_t count) : walkedBits(count + kBeyond), alsoBits(count + kBeyond, true) {
        for (std::size_t i = 0; i < count + kBeyond; ++i) also.Set(i, true);
    }
    static constexpr std::size_t kBeyond = 256;
    void Set(std::size_t index, bool live, bool inAlso) {
        (inAlso ? also : walked).Set(index, live);
        (inAlso ? alsoBits : walkedBits)[index] = live;
    }
    void Apply(const std::vector<Change>& changes, std::size_t visited) {
        for (const Change& c : changes)
            if (c.at == visited) Set(c.index, c.live, c.inAlso);
    }
};

// The walk checks every index on arrival, one by one, as the frame stages rely on.
std::vector<std::size_t> WalkedOneByOne(Sets sets, std::size_t count, const std::vector<Change>& changes) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < count; ++i) {
        if (!sets.walkedBits[i] || !sets.alsoBits[i]) continue;
        order.push_back(i);
        sets.Apply(changes, i);
    }
    return order;
}

}  // namespace

TEST(LiveSet, WalkSeesWhatEachVisitChangesAheadAndIgnoresWhatItChangesBehind) {
    // Across words (64 indices) and across groups of words (4096), as the pools spread them.
    constexpr std::size_t kCount = 9000;
    struct Case {
        const char* name;
        std::vector<std::size_t> live;
        std::vector<Change> changes;
    } cases[] = {
        {"sparse, unchanged", {0, 63, 64, 4095, 4096, 8999}, {}},
        {"set ahead in the same word", {3}, {{3, 40, true, false}}},
        {"set ahead in an empty word", {3}, {{3, 700, true, false}, {700, 5000, true, false}}},
        {"set ahead past the count", {3}, {{3, 9100, true, false}}},
        {"cleared ahead", {3, 9, 700, 5000}, {{3, 9, false, false}, {3, 5000, false, false}}},
        {"set and cleared behind", {10, 20, 4200}, {{20, 5, true, false}, {4200, 10, false, false}}},
        {"a word emptied and filled again ahead", {1, 130}, {{1, 130, false, false}, {1, 131, true, false}}},
        {"the combined set cleared ahead", {3, 9, 6000}, {{3, 9, false, true}, {3, 6000, false, true}}},
        {"the visited index clears itself", {3, 4}, {{3, 3, false, false}}},
    };
    for (const Case& c : cases) {
        Sets sets(kCount);
        for (std::size_t i : c.live) sets.Set(i, true, false);
        const std::vector<std::size_t> expected = WalkedOneByOne(sets, kCount, c.changes);
        std::vector<std::size_t> order;
        sets.walked.Walk(
            kCount,
            [&](std::size_t i) {
                order.push_back(i);
                sets.Apply(c.changes, i);
            },
            &sets.also);
        EXPECT_EQ(order, expected) << c.name;
    }
}
