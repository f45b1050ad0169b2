/*
 * Exercises the in-memory preference store as two layers: current values, which reads see at once,
 * and saved entries, which change when Save() commits. The tests look at both layers and at the
 * commit count to tell a buffered write from a committed one.
 */
#include <gtest/gtest.h>

#include "Engine/Backends/Null/MemoryPreferenceStore.h"

using Engine::MemoryPreferenceStore;
using Engine::PreferenceEntry;

TEST(PreferenceStore, ReadsSeePendingWritesAndDefaults) {
    MemoryPreferenceStore store;
    EXPECT_FALSE(store.Has("values.level"));
    EXPECT_EQ(store.GetInt("values.level"), 0);
    EXPECT_EQ(store.GetInt("values.level", 7), 7);
    EXPECT_EQ(store.GetString("name", "none"), "none");

    store.SetInt("values.level", 3);
    store.SetString("name", "ball");
    EXPECT_TRUE(store.Has("values.level"));
    EXPECT_EQ(store.GetInt("values.level", 7), 3);
    EXPECT_EQ(store.GetString("name"), "ball");
    // Both writes are readable above, yet nothing is saved, because Save() has not been called.
    EXPECT_TRUE(store.SavedEntries().empty());
}

TEST(PreferenceStore, KeyOfTheOtherKindReadsAsDefault) {
    MemoryPreferenceStore store;
    store.SetInt("a", 5);
    store.SetString("b", "text");
    EXPECT_EQ(store.GetString("a", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("b", -1), -1);
    // A key has one value of one kind: writing a string replaces the integer 5, so the integer
    // read falls back to -1.
    store.SetString("a", "now a string");
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_EQ(store.GetString("a"), "now a string");
}

TEST(PreferenceStore, SaveCommitsOnlyChangesAndOnlyWhenThereAreSome) {
    // Entries given to the constructor count as already saved, so the first Save() succeeds
    // without a commit.
    MemoryPreferenceStore store({{"kept", 1}, {"changed", 2}});
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.CommitCount(), 0);

    store.SetInt("kept", 1);  // same value: nothing to commit
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("changed", 20);
    store.SetString("added", "x");
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.CommitCount(), 1);
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Written out in key order, since the comparison is by position: "added" comes first though it
    // was set last.
    const std::vector<PreferenceEntry> expected = {{"added", "x"}, {"changed", 20}, {"kept", 1}};
    EXPECT_EQ(store.SavedEntries(), expected);
    EXPECT_EQ(store.Entries(), expected);
}

TEST(PreferenceStore, DeleteAllIsBufferedAndCommittedWithLaterWrites) {
    MemoryPreferenceStore store({{"old", 1}, {"other", "x"}});
    store.DeleteAll();
    EXPECT_FALSE(store.Has("old"));
    EXPECT_TRUE(store.Entries().empty());
    // The clear empties the current values at once, while the two saved entries stay until the
    // next commit.
    EXPECT_EQ(store.SavedEntries().size(), 2u);

    store.SetInt("new", 9);
    store.Save();
    // One Save() carries both the clear and the later write, so "old" and "other" are gone and
    // "new" remains.
    const std::vector<PreferenceEntry> expected = {{"new", 9}};
    EXPECT_EQ(store.SavedEntries(), expected);
}

TEST(PreferenceStore, EntriesAreSortedByKey) {
    MemoryPreferenceStore store;
    for (const char* key : {"store.element.1.2.state", "missions.index", "values.currency", "a"}) store.SetInt(key, 1);
    const std::vector<PreferenceEntry> entries = store.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.front().key, "a");
    EXPECT_EQ(entries.back().key, "values.currency");
}
