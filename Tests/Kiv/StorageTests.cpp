/*
 * Checks typed reads and writes of preferences through free functions that work on whichever store
 * is installed in Globals. Writes can be read back at once but reach the saved entries only on
 * Save, and clearing follows the same rule. Sums are held at the int32 limits instead of wrapping.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Backends/Null/MemoryPreferenceStore.h"
#include "Kiv/Storage.h"
#include "Services/Globals.h"

namespace Storage = Kiv::Storage;

namespace {

class StorageTest : public testing::Test {
protected:
    StorageTest() { Globals::Install({.store = &store}); }
    // The body runs before the members are destroyed, so Globals lets go of the store while it
    // still exists.
    ~StorageTest() override { Globals::Reset(); }

    Engine::MemoryPreferenceStore store;
};

}  // namespace

TEST_F(StorageTest, AbsentKeysReadAsTheCallersDefault) {
    EXPECT_EQ(Storage::GetInt("values.level"), 0);
    EXPECT_EQ(Storage::GetInt("values.level", 1), 1);
    EXPECT_EQ(Storage::GetString("name", "none"), "none");
    EXPECT_FALSE(Storage::GetBool("states.sound"));
}

TEST_F(StorageTest, BoolsAreOneAndZeroAndOnlyOneIsTrue) {
    struct Case {
        int32_t stored;
        bool read;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    // A bool reads as true only when the stored number equals 1, so 2 and -1 are false although
    // they are not zero.
    for (const Case c : cases) {
        Storage::SetInt("k", c.stored);
        EXPECT_EQ(Storage::GetBool("k"), c.read) << c.stored;
    }
    Storage::SetBool("k", true);
    EXPECT_EQ(Storage::GetInt("k"), 1);
    EXPECT_TRUE(Storage::GetBool("k"));
    Storage::SetBool("k", false);
    EXPECT_EQ(Storage::GetInt("k"), 0);
}

TEST_F(StorageTest, IncreaseAndDecreaseStartFromZeroAndDoNotSave) {
    Storage::IncreaseInt("a", 5);
    EXPECT_EQ(Storage::GetInt("a"), 5);
    // 5 - 7 gives -2: there is no floor at zero. The absent key b below counts as 0 and becomes
    // -3.
    Storage::DecreaseInt("a", 7);
    EXPECT_EQ(Storage::GetInt("a"), -2);
    Storage::DecreaseInt("b", 3);
    EXPECT_EQ(Storage::GetInt("b"), -3);
    EXPECT_TRUE(store.SavedEntries().empty());

    Storage::SetInt("max", INT32_MAX);
    Storage::IncreaseInt("max", 1);
    EXPECT_EQ(Storage::GetInt("max"), INT32_MAX) << "held at the limit";
    Storage::SetInt("min", INT32_MIN);
    Storage::DecreaseInt("min", 1);
    EXPECT_EQ(Storage::GetInt("min"), INT32_MIN);
    Storage::SetInt("zero", 0);
    // 0 - INT32_MIN is 2147483648, one more than int32 can hold, so the result is held at
    // INT32_MAX.
    Storage::DecreaseInt("zero", INT32_MIN);
    EXPECT_EQ(Storage::GetInt("zero"), INT32_MAX);
}

TEST_F(StorageTest, SaveCommitsAndClearDeletesEveryKey) {
    Storage::SetInt("values.currency", 30);
    Storage::SetString("lang", "German");
    Storage::Save();
    EXPECT_EQ(store.SavedEntries().size(), 2u);

    Storage::Clear();
    EXPECT_EQ(Storage::GetInt("values.currency", -1), -1);
    EXPECT_EQ(Storage::GetString("lang"), "");
    EXPECT_EQ(store.SavedEntries().size(), 2u) << "Clear is buffered like any write";
    Storage::Save();
    EXPECT_TRUE(store.SavedEntries().empty());
}

TEST(StorageDeathTest, UsingItWithoutAStoreNamesTheFix) {
    // This test has no fixture, so it empties Globals itself before relying on the store being
    // absent.
    Globals::Reset();
    EXPECT_DEATH(Storage::GetInt("values.level"), "Kiv::Storage::Use");
    EXPECT_DEATH(Storage::Save(), "no preference store installed");
}
