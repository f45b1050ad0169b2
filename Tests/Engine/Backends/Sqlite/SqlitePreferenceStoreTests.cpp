/*
 * Checks the SQLite-backed preference store against real files in temporary folders: what a
 * reopened store reads after saves, closes, holds and a killed process, and what happens to paths
 * and files it cannot use. Most tests write in an inner scope so that the store closes before the
 * file is opened again, because an open store holds its file against a second one. Three results
 * are told apart throughout: a durable store, a durable store started fresh with the old file kept
 * aside, and a store that lives in memory and fails to save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/Sqlite/SqlitePreferenceStore.h"
#include "Engine/Core/Random.h"
#include "Support/TestFolder.h"

using Engine::PreferenceEntry;
using Engine::SqlitePreferenceStore;

namespace {

std::vector<std::string> FolderNames(const TestFolder& folder) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder.Path())) names.push_back(item.path().filename());
    // Directory iteration has no set order, so the names are sorted before tests compare them with
    // fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A saved store large enough to span several database pages.
std::string WriteLargeStore(const std::filesystem::path& file) {
    {
        SqlitePreferenceStore store(file);
        for (int i = 0; i < 300; ++i) {
            // 300 values of 60 characters are 18000 bytes before keys and overhead, more than four
            // pages of 4096.
            store.SetString("key." + std::to_string(i), std::string(60, static_cast<char>('a' + i % 26)));
        }
        EXPECT_TRUE(store.Save());
    }
    // Closed: the log is folded into the file.
    return TestFolder::Read(file);
}

// A store at `file` holding one saved integer.
void SaveInt(const std::filesystem::path& file, const std::string& key, int32_t value) {
    SqlitePreferenceStore store(file);
    store.SetInt(key, value);
    ASSERT_TRUE(store.Save());
}

}  // namespace

TEST(SqlitePreferenceStore, RoundTripAcrossReopen) {
    TestFolder folder;
    const auto file = folder / "nested/folders/prefs.db";
    // The explicit length keeps the zero byte and the "b" after it; built from the bare literal,
    // the string would end at "a".
    const std::string withNul("a\0b", 3);
    // Listed in key order, as Entries() returns them, with the empty key first. Quotes and SQL
    // text in keys and values must come back as plain data.
    const std::vector<PreferenceEntry> expected = {
        {"", "empty key"},
        {"it's\"; DROP TABLE preferences; --", "'); DELETE FROM preferences; --"},
        {"kind.changes", "was an int"},
        {"values.currency", 35},
        {"values.max", INT32_MAX},
        {"values.min", INT32_MIN},
        {"words", "Grüße, Привет, şğı"},
        {"zero.bytes", withNul},
    };
    {
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(store.IsDurable());
        // Saved first as an integer, then overwritten with a string from the list, so an existing
        // row has to change its kind.
        store.SetInt("kind.changes", 4);
        ASSERT_TRUE(store.Save());
        for (const PreferenceEntry& entry : expected) {
            if (const int32_t* number = std::get_if<int32_t>(&entry.value)) {
                store.SetInt(entry.key, *number);
            } else {
                store.SetString(entry.key, std::get<std::string>(entry.value));
            }
        }
        ASSERT_TRUE(store.Save());
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.Entries(), expected);
    EXPECT_TRUE(reopened.KeptAside().empty());
    // The listing does not descend into folders, so this shows that the missing parents were made
    // and nothing was left at the top level.
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"nested"});
}

TEST(SqlitePreferenceStore, WritesReachTheFileOnlyAfterSave) {
    TestFolder folder;
    const auto file = folder / "prefs.db";
    {
        SqlitePreferenceStore writer(file);
        writer.SetInt("values.level", 4);
    }
    // The writer above closed without a Save(), so its pending 4 was dropped rather than flushed
    // on close.
    EXPECT_FALSE(SqlitePreferenceStore(file).Has("values.level"));
    {
        SqlitePreferenceStore writer(file);
        writer.SetInt("values.level", 4);
        ASSERT_TRUE(writer.Save());
        writer.SetInt("values.level", 5);
    }
    // The 4 was committed; the 5 set after that save is lost with the writer.
    EXPECT_EQ(SqlitePreferenceStore(file).GetInt("values.level"), 4);
}

// Saves made while held wait for the hold to end; a store closed while holding them leaves the
// file as the last committed save.
TEST(SqlitePreferenceStore, HeldSavesReachTheFileOnlyAfterTheHold) {
    struct Case { bool released; int32_t stored; } cases[] = {{false, 4}, {true, 5}};
    for (const Case c : cases) {
        TestFolder folder;
        const auto file = folder / "prefs.db";
        SaveInt(file, "values.level", 4);
        {
            SqlitePreferenceStore store(file);
            store.HoldSaves(true);
            store.SetInt("values.level", 5);
            // A held Save() reports success although nothing is committed, so HasUnsavedChanges()
            // is what tells the two apart.
            EXPECT_TRUE(store.Save());
            EXPECT_TRUE(store.HasUnsavedChanges());
            EXPECT_EQ(store.GetInt("values.level"), 5);
            if (c.released) {
                // Ending the hold is followed by a new Save(), after which the file must read 5;
                // without the release it still reads 4.
                store.HoldSaves(false);
                EXPECT_TRUE(store.Save());
            }
        }
        EXPECT_EQ(SqlitePreferenceStore(file).GetInt("values.level"), c.stored) << "released " << c.released;
    }
}

// Two games on one store would overwrite each other's progress: the second open is refused
// while the first holds the store, plays in memory, and leaves the file as the first saved it.
TEST(SqlitePreferenceStore, ASecondGameOnTheSameStoreSavesNothing) {
    TestFolder folder;
    const auto file = folder / "prefs.db";
    auto first = std::make_unique<SqlitePreferenceStore>(file);
    first->SetInt("values.score.best", 2383);
    ASSERT_TRUE(first->Save());
    {
        // The refusal is logged by the constructor, so the capture has to begin before the store
        // is built.
        testing::internal::CaptureStderr();
        SqlitePreferenceStore second(file);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(second.IsDurable());
        EXPECT_NE(log.find("already running"), std::string::npos) << log;
        // The refused store does not show the first one's saved score either: it starts empty.
        EXPECT_FALSE(second.Has("values.score.best"));
        second.SetInt("values.score.best", 1051);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(second.Save());
        testing::internal::GetCapturedStderr();
    }
    // The first store must let go of the file before the next open, which would otherwise be
    // refused like the second.
    first.reset();
    SqlitePreferenceStore after(file);
    EXPECT_TRUE(after.IsDurable());
    EXPECT_EQ(after.GetInt("values.score.best"), 2383);
}

// A store a later version or a tool gave another table and an index is still our store.
TEST(SqlitePreferenceStore, ExtraTablesAndIndexesDoNotMakeAStoreForeign) {
    TestFolder folder;
    const auto file = folder / "prefs.db";
    SaveInt(file, "values.level", 7);
    // Plain SQLite calls alter the file behind the store's back; SaveInt has already closed its
    // own store by now.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database,
                           "CREATE TABLE later (id INTEGER PRIMARY KEY, note TEXT); "
                           "CREATE INDEX by_type ON preferences (type)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    SqlitePreferenceStore reopened(file);
    EXPECT_TRUE(reopened.KeptAside().empty());
    EXPECT_EQ(reopened.GetInt("values.level"), 7);
}

// Paths that are no store file: nothing is renamed or read, the log says what is wrong, and
// the game plays on in memory.
TEST(SqlitePreferenceStore, PathsThatAreNotStoreFilesAreLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"folder", [](const std::filesystem::path& at) {
             std::filesystem::create_directory(at);
             std::ofstream(at / "photo.png") << "keep me";
         }},
        {"pipe", [](const std::filesystem::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        const auto path = folder / "prefs.db";
        c.make(path);
        testing::internal::CaptureStderr();
        // Opening a pipe for reading normally waits for a writer, and none comes here, so the
        // constructor returning at all is part of what is checked.
        SqlitePreferenceStore store(path);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store.IsDurable()) << c.name;
        EXPECT_NE(log.find(path.string()), std::string::npos) << c.name << ": " << log;
        // An exact list of one name rules out both a renamed original and a lock file left next to
        // it.
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"prefs.db"}) << c.name;
    }
}

// A good store the game may not read (another user's, or its mode changed) is not damaged:
// it stays where it is, whole. The open runs in a child as an unprivileged user, since the
// superuser reads every file.
TEST(SqlitePreferenceStore, AStoreWithoutPermissionIsNotMovedAside) {
    TestFolder folder;
    const auto file = folder / "prefs.db";
    SaveInt(file, "values.currency", 99);
    // The lock file was made by this process's user; with it gone, the store file's own mode is
    // what stands in the child's way.
    std::filesystem::remove(folder / "prefs.db.lock");
    // Renaming needs write permission on the folder, not on the file, so with the folder open to
    // everyone the child could move the store aside if it tried.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An ordinary user is already stopped by mode 0 and skips the switch. Exit code 3 means
        // root could not be given up, 1 that the store opened as durable, and 0 the expected
        // refusal.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        SqlitePreferenceStore store(file);
        // Leaves without running destructors, so the child's copy of the folder object does not
        // clean up files the parent still needs.
        _exit(store.IsDurable() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The mode is restored so that the parent can open the store and find the 99 intact.
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.corrupt-1"));
    EXPECT_EQ(SqlitePreferenceStore(file).GetInt("values.currency"), 99);
}

TEST(SqlitePreferenceStore, ClearIsDurableOnlyWithSave) {
    TestFolder folder;
    const auto file = folder / "prefs.db";
    {
        SqlitePreferenceStore store(file);
        store.SetInt("a", 1);
        store.SetString("b", "two");
        ASSERT_TRUE(store.Save());
        store.DeleteAll();
    }
    // The clear was never saved, so both entries are still in the file.
    EXPECT_EQ(SqlitePreferenceStore(file).Entries().size(), 2u);
    {
        SqlitePreferenceStore store(file);
        // The clear and the new key go into one Save(), and the old keys must not return on
        // reopening.
        store.DeleteAll();
        store.SetInt("after", 3);
        ASSERT_TRUE(store.Save());
    }
    const std::vector<PreferenceEntry> expected = {{"after", 3}};
    EXPECT_EQ(SqlitePreferenceStore(file).Entries(), expected);
}

// A child process saves in a loop, each round a whole new state (a clear plus a different set of
// keys, or an update of every key), and is killed at varying moments: the store must reopen with
// exactly one round's state, the last one saved or the one being saved. The child reports each
// save's start and end through a pipe.
TEST(SqlitePreferenceStore, KillDuringSaveLeavesOneSavedStateWhole) {
    // Gives 20 to 26 keys: round 1 has 21 and round 3 has 23, so leftovers from another round show
    // up in the count.
    const auto keysOf = [](int32_t round) { return 20 + round % 7; };
    int interrupted = 0;
    for (int run = 0; run < 16; ++run) {
        TestFolder folder;
        const auto file = folder / "prefs.db";
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            close(progress[0]);
            SqlitePreferenceStore store(file);
            for (int32_t round = 1;; ++round) {
                // Odd rounds clear and write their own number of keys; even rounds keep the
                // previous round's keys and change their values.
                if (round % 2 == 1) {
                    store.DeleteAll();
                    for (int k = 0; k < keysOf(round); ++k) store.SetInt("k." + std::to_string(k), round);
                } else {
                    for (const PreferenceEntry& entry : store.Entries()) {
                        if (entry.key != "round") store.SetInt(entry.key, round);
                    }
                }
                // Goes into the same save as the integers, so after a reopen it names the round
                // their values must match.
                store.SetString("round", std::to_string(round));
                // "b" goes out before the save and "e" after it, so a kill in between leaves one
                // more start than ends.
                if (write(progress[1], "b", 1) != 1) _exit(4);
                if (!store.Save()) _exit(2);
                if (write(progress[1], "e", 1) != 1) _exit(4);
                // Sent once the first save is complete, so the parent never kills a child that has
                // nothing stored yet.
                if (round == 1 && write(ready[1], "s", 1) != 1) _exit(3);
            }
        }
        close(ready[1]);
        // The parent must drop its own write end, or reading the marks after the child's death
        // would wait forever instead of reaching the end of the pipe.
        close(progress[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        close(ready[0]);
        // Spreads the kills over 0 to 15 milliseconds: run 1 waits 1237 microseconds, run 12 waits
        // 14844, and run 13 wraps round to 1081.
        usleep(static_cast<useconds_t>(run * 1237 % 15000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that hit an error would have exited with its own code, so only death by the kill
        // signal counts as a valid run.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child stopped by itself: " << status;

        int32_t started = 0, saved = 0;
        char mark = 0;
        while (read(progress[0], &mark, 1) == 1) (mark == 'b' ? started : saved) += 1;
        close(progress[0]);
        interrupted += started > saved ? 1 : 0;
        SqlitePreferenceStore store(file);
        ASSERT_TRUE(store.IsDurable());
        EXPECT_TRUE(store.KeptAside().empty());
        // A store without the marker reads "0" and fails the next check.
        const int32_t round = std::stoi(store.GetString("round", "0"));
        ASSERT_GE(round, 1);
        // A kill can land after the commit but before "e" is sent, so the round that had only
        // started is as valid as the last one reported saved.
        EXPECT_TRUE(round == saved || round == started) << round << " after " << saved << " saves, " << started << " begun";
        const std::vector<PreferenceEntry> entries = store.Entries();
        // An even round reuses the keys of the odd round before it: round 4 has round 3's 23 keys
        // plus "round", 24 entries.
        EXPECT_EQ(static_cast<int>(entries.size()), 1 + keysOf(round % 2 == 1 ? round : round - 1)) << round;
        for (const PreferenceEntry& entry : entries) {
            if (entry.key != "round") {
                EXPECT_EQ(std::get<int32_t>(entry.value), round) << entry.key;
            }
        }
    }
    EXPECT_GT(interrupted, 0) << "no kill landed inside a save; the test proved nothing";
}

TEST(SqlitePreferenceStore, UnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    Engine::Random random(5);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(random.NextBits());

    TestFolder probe;
    const std::string large = WriteLargeStore(probe / "prefs.db");
    ASSERT_GE(large.size(), 4u * 4096u);
    std::string foreign = large;  // same bytes with the table renamed: a database, but not ours
    // Replaces the last of the name's 11 letters, giving "preferencex". The length stays the same,
    // so nothing in the file shifts and it remains a readable database.
    for (size_t at = 0; (at = foreign.find("preferences", at)) != std::string::npos;) foreign[at + 10] = 'x';

    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"random bytes", noise},
        {"text", "{\"not\": \"a database\"}"},
        {"truncated to half", large.substr(0, large.size() / 2)},
        {"truncated mid-page", large.substr(0, 5000)},
        {"header only", large.substr(0, 100)},
        {"foreign schema", foreign},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        const auto file = folder.Write("prefs.db", c.content);
        // Takes the first free name in advance, so the new file must go to number 2 and leave the
        // earlier one untouched.
        folder.Write("prefs.db.corrupt-1", "an earlier casualty");
        testing::internal::CaptureStderr();
        {
            SqlitePreferenceStore store(file);
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_NE(log.find(file.string()), std::string::npos) << c.name << ": " << log;
            EXPECT_EQ(store.KeptAside(), folder / "prefs.db.corrupt-2") << c.name << ": " << log;
            EXPECT_TRUE(store.IsDurable()) << c.name;
            EXPECT_TRUE(store.Entries().empty()) << c.name;
            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Save()) << c.name;
        }
        // The kept file must match the input byte for byte, so nothing may be written to it before
        // it is moved.
        EXPECT_EQ(TestFolder::Read(folder / "prefs.db.corrupt-2"), c.content) << c.name;
        EXPECT_EQ(TestFolder::Read(folder / "prefs.db.corrupt-1"), "an earlier casualty") << c.name;
        EXPECT_EQ(SqlitePreferenceStore(file).GetInt("fresh"), 1) << c.name;
    }
}

TEST(SqlitePreferenceStore, JournalOfAnUnreadableFileMovesWithIt) {
    TestFolder folder;
    const auto file = folder.Write("prefs.db", "garbage that is no database at all, long enough to matter......");
    // SQLite finds a journal by the database's name. Left behind, this one would be taken as
    // belonging to the fresh store, so it has to follow its file to the new name.
    folder.Write("prefs.db-journal", "journal bytes");
    testing::internal::CaptureStderr();
    SqlitePreferenceStore store(file);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(TestFolder::Read(folder / "prefs.db.corrupt-1-journal"), "journal bytes");
    EXPECT_TRUE(store.IsDurable());
}

TEST(SqlitePreferenceStore, EmptyFileIsAnEmptyStoreNotACorruptOne) {
    TestFolder folder;
    // SQLite treats a file of zero bytes as a valid database with no tables, so there is nothing
    // to keep aside.
    const auto file = folder.Write("prefs.db", "");
    {
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(store.IsDurable());
        EXPECT_TRUE(store.KeptAside().empty());
    }
    // The lock file stays beside the store; the write-ahead log goes with the last connection.
    EXPECT_EQ(FolderNames(folder), (std::vector<std::string>{"prefs.db", "prefs.db.lock"}));
}

TEST(SqlitePreferenceStore, UnusablePathStillWorksInMemoryAndReportsSaves) {
    TestFolder folder;
    folder.Write("blocker", "a file where a folder should be");
    testing::internal::CaptureStderr();
    // The parent of this path is a regular file, so no folder can be created there.
    SqlitePreferenceStore store(folder / "blocker/prefs.db");
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.IsDurable());
    EXPECT_EQ(store.GetInt("a"), 1);
    // A failed save keeps the change pending, and the value stays readable from memory.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_NE(log.find("blocker/prefs.db"), std::string::npos) << log;
    EXPECT_EQ(TestFolder::Read(folder / "blocker"), "a file where a folder should be");
}
