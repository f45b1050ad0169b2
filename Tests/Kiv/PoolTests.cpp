/*
 * Checks how a pool hands out, takes back and reuses elements, using a reference that counts the
 * objects it makes. Live elements fill the front and free ones follow: count is the number alive,
 * index the position of the last live one, capacity the total. Creating takes the first free
 * position or grows the pool, and releasing swaps an element out of the live part.
 */
#include <gtest/gtest.h>

#include "Kiv/Pool.h"
#include "Support/NodeFixture.h"

using Tests::CountingNode;
using Tests::NodeFixture;

namespace {

struct PoolFixture : NodeFixture {
    PoolFixture() {
        pool = scene.CreateObject("pool")->Add<Kiv::Pool>();
        // The lambda captures this, so the fixture has to stay where it was built; the tests keep
        // it as a local and do not copy it.
        pool->reference = [this](Engine::Scene& s, Engine::GameObject* parent) {
            auto* object = s.CreateObject("element" + std::to_string(++made), parent);
            object->Add<CountingNode>();
            return object;
        };
        scene.InitializePending();
    }
    CountingNode* Create() { return static_cast<CountingNode*>(pool->Create()); }
    void ExpectIndexesMatchPositions() const {
        // Runs to capacity, not count, so free elements must know their position too.
        for (int i = 0; i < pool->parameters.capacity; ++i) EXPECT_EQ(pool->Element(i)->poolIndex, i);
    }
    Kiv::Pool* pool = nullptr;
    int made = 0;
};

}  // namespace

TEST(Pool, ReleaseSwapsTheLastLiveElementIn) {
    PoolFixture f;
    CountingNode* a = f.Create();
    CountingNode* b = f.Create();
    CountingNode* c = f.Create();
    // The order is a, b, c. Releasing a swaps positions 0 and 2, giving c, b, a, and count drops
    // from 3 to 2.
    a->Destroy(true);
    EXPECT_EQ(f.pool->Element(0), c);
    EXPECT_EQ(f.pool->Element(1), b);
    EXPECT_EQ(f.pool->Element(2), a);
    EXPECT_EQ(f.pool->parameters.count, 2);
    EXPECT_EQ(f.pool->parameters.index, 1);
    f.ExpectIndexesMatchPositions();

    // The first free position is index + 1 = 2, where a was left, so a comes back and nothing is
    // made.
    EXPECT_EQ(f.Create(), a);
    EXPECT_EQ(f.pool->parameters.capacity, 3);
    EXPECT_EQ(f.made, 3);
    EXPECT_EQ(a->creates, 2);
}

TEST(Pool, ClearFreesEverythingWithoutHooks) {
    PoolFixture f;
    CountingNode* nodes[] = {f.Create(), f.Create(), f.Create()};
    f.pool->Clear();
    EXPECT_EQ(f.pool->parameters.count, 0);
    EXPECT_EQ(f.pool->parameters.index, -1);
    EXPECT_EQ(f.pool->parameters.capacity, 3);
    for (auto* node : nodes) {
        EXPECT_EQ(node->destroys, 0);
        EXPECT_TRUE(node->states.pool);
        EXPECT_FALSE(node->gameObject->ActiveSelf());
    }
    f.Create();
    EXPECT_EQ(f.made, 3);
}

TEST(Pool, AFreeElementIsNeverReleasedTwice) {
    PoolFixture f;
    CountingNode* a = f.Create();
    CountingNode* b = f.Create();
    f.pool->Clear();
    // Cleared in the frame it was made: its first frame finds it neither created nor autocreate.
    a->gameObject->SetActive(true);
    f.Frames(1);
    a->Destroy(false);
    // a was free already; releasing it again would push count below zero.
    EXPECT_EQ(f.pool->parameters.count, 0);
    EXPECT_EQ(f.pool->parameters.index, -1);
    EXPECT_EQ(f.Create(), a);
    EXPECT_EQ(f.Create(), b);
    EXPECT_EQ(f.pool->parameters.count, 2);
    f.ExpectIndexesMatchPositions();
}

TEST(Pool, OutOfRangeIsFatal) {
    PoolFixture f;
    f.Create();
    // One element makes 0 the only valid position. Death messages are matched as regular
    // expressions, hence the escaped brackets.
    EXPECT_DEATH(f.pool->Element(1), "Element\\(1\\) outside 0..0");
    EXPECT_DEATH(f.pool->Swap(0, 3), "Swap\\(0, 3\\)");
}

TEST(Pool, WarmedElementsWaitInactiveAndAreTakenLikeFreedOnes) {
    PoolFixture f;
    CountingNode* live = f.Create();
    // The argument is the total wanted, not an amount to add: one live element and three new ones
    // make 4.
    f.pool->Warm(4);
    f.pool->Warm(2);  // never shrinks
    EXPECT_EQ(f.pool->parameters.capacity, 4);
    EXPECT_EQ(f.pool->parameters.count, 1);
    EXPECT_EQ(f.made, 4);
    f.Frames(2);
    for (int i = 1; i < 4; ++i) {
        auto* node = static_cast<CountingNode*>(f.pool->Element(i));
        EXPECT_FALSE(node->gameObject->ActiveInHierarchy()) << i;
        EXPECT_FALSE(node->HasBegun()) << i;
        EXPECT_EQ(node->starts, 1) << i;
        EXPECT_EQ(node->creates + node->destroys, 0) << i;
    }

    CountingNode* taken = f.Create();
    EXPECT_EQ(taken, f.pool->Element(1));
    EXPECT_EQ(f.made, 4);
    EXPECT_TRUE(taken->gameObject->ActiveInHierarchy());
    EXPECT_EQ(taken->creates, 1);
    f.Frames(1);
    EXPECT_TRUE(taken->HasBegun());
    EXPECT_EQ(taken->creates, 1);  // its first frame finds it created already
    // taken is already the last live element, so its release leaves live at position 0.
    taken->Destroy(true);
    EXPECT_EQ(f.pool->parameters.count, 1);
    EXPECT_EQ(f.pool->Element(0), live);
    f.ExpectIndexesMatchPositions();
}
