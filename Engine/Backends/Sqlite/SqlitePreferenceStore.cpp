#include "Engine/Backends/Sqlite/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <span>
#include <system_error>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

// The table exactly as SQLite keeps its text in sqlite_master: any other schema is not ours.
constexpr const char* kSchema =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
constexpr int kIntType = 0;
constexpr int kStringType = 1;

// Codes that say the file's content cannot serve as a store; anything else (permissions, busy,
// out of memory, disk errors) is a trouble of the moment that must not cost the player a file.
bool IsUnreadable(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr); }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// SQLITE_ROW while there are rows, SQLITE_DONE at the end, an error code otherwise.
    int Step() { return code == SQLITE_OK ? sqlite3_step(statement) : code; }
    sqlite3_stmt* Get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
    int code = SQLITE_OK;
};

int Execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// SQLite tidies a journal beside any file it opens, so a file that is plainly no database is
// recognised by its first bytes and moved aside before SQLite ever touches it or its side files.
bool LooksLikeDatabase(const std::filesystem::path& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL, the first 16 bytes
    std::ifstream file(path, std::ios::binary);
    if (!file) return true;  // missing (created fresh) or unopenable: SQLite reports the rest
    char head[sizeof kMagic] = {};
    file.read(head, sizeof head);
    return file.gcount() == 0 || (file.gcount() == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0);
}

// Only a regular file the game may read and write is opened; anything else (a folder, a pipe
// that would block the first read, a file of another user) is reported and left as it is.
bool IsUsableFile(const std::filesystem::path& path, std::string& problem) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;
        problem = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        return false;
    }
    if (access(path.c_str(), R_OK | W_OK) != 0) {
        problem = std::string("it cannot be read and written: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool Exists(const std::string& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

// Renames `path` and SQLite's side files to the first "<path>.corrupt-<n>" whose names are all
// free. RENAME_NOREPLACE makes the rename itself refuse to replace anything that appeared since.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& problem) {
    static const char* const suffixes[] = {"", "-journal", "-wal", "-shm"};
    const std::string from = path.string();
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = from + ".corrupt-" + std::to_string(n);
        bool taken = false;
        for (const char* suffix : suffixes) taken = taken || Exists(aside + suffix);
        if (taken) continue;
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) continue;
            problem = std::strerror(errno);
            return {};
        }
        for (const char* suffix : std::span(suffixes).subspan(1)) {
            const std::string side = from + suffix;
            if (!Exists(side)) continue;
            if (renameat2(AT_FDCWD, side.c_str(), AT_FDCWD, (aside + suffix).c_str(), RENAME_NOREPLACE) != 0) {
                KIV_LOG_WARNING("preferences: could not move '%s' aside (%s)", side.c_str(), std::strerror(errno));
            }
        }
        return aside;
    }
    problem = "no free name to move it to";
    return {};
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : path(std::move(file)) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        KIV_LOG_ERROR("preferences '%s': cannot create its folder (%s); progress will not be saved",
                      path.c_str(), error.message().c_str());
        return;
    }
    std::string problem;
    if (!IsUsableFile(path, problem)) {
        KIV_LOG_ERROR("preferences '%s' cannot be used (%s); left untouched, progress will not be saved",
                      path.c_str(), problem.c_str());
        return;
    }
    if (!Lock(problem)) {
        KIV_LOG_ERROR("preferences '%s': %s; this game plays on without saving", path.c_str(), problem.c_str());
        return;
    }
    std::vector<PreferenceEntry> loaded;
    OpenResult result = Open(loaded, problem);
    if (result == OpenResult::UNREADABLE) {
        std::string moveProblem;
        keptAside = MoveAside(path, moveProblem);
        if (keptAside.empty()) {
            KIV_LOG_ERROR("preferences '%s' are unreadable (%s) and could not be moved aside (%s); "
                          "progress will not be saved",
                          path.c_str(), problem.c_str(), moveProblem.c_str());
            return;
        }
        KIV_LOG_ERROR("preferences '%s' are unreadable (%s); kept aside as '%s', starting with fresh preferences",
                      path.c_str(), problem.c_str(), keptAside.c_str());
        result = Open(loaded, problem);
    }
    if (result != OpenResult::OPENED) {
        KIV_LOG_ERROR("preferences '%s' cannot be opened (%s); progress will not be saved", path.c_str(),
                      problem.c_str());
        return;
    }
    Reset(loaded);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
    if (lock >= 0) ::close(lock);
}

bool SqlitePreferenceStore::Lock(std::string& problem) {
    // Two games saving into one store would overwrite each other's progress: the first holds an
    // exclusive lock on a file beside the store for as long as it runs, and the system drops
    // the lock when the process ends, however it ends.
    const std::string lockPath = path.string() + ".lock";
    lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock < 0) {
        problem = "cannot open its lock file '" + lockPath + "': " + std::strerror(errno);
        return false;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return true;
    problem = errno == EWOULDBLOCK ? std::string("the game is already running with these preferences")
                                   : std::string("cannot lock them: ") + std::strerror(errno);
    ::close(lock);
    lock = -1;
    return false;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(std::vector<PreferenceEntry>& loaded,
                                                              std::string& problem) {
    loaded.clear();
    if (!LooksLikeDatabase(path)) {
        problem = "not a database";
        return OpenResult::UNREADABLE;
    }
    const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) return Fail(opened, problem);
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, 2000);

    // The first read of the file is where a file that is not a database shows itself.
    {
        Statement check(database, "PRAGMA quick_check");
        const int code = check.Step();
        if (code != SQLITE_ROW) return Fail(code, problem);
        const std::string verdict = Text(check.Get(), 0);
        if (verdict != "ok") {
            problem = "damaged: " + verdict;
            Close();
            return OpenResult::UNREADABLE;
        }
    }

    // A write-ahead log with normal syncs: a commit is one append to the log, with no sync on the
    // frame that saves, and it survives a kill of the process once Save returns (only a power
    // cut may lose the last commits). A log left by a killed process is replayed up to its last
    // commit on the next open.
    int code = Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (code != SQLITE_OK) return Fail(code, problem);

    {
        Statement schema(database, "SELECT sql FROM sqlite_master");
        // Other tables and indexes (a later version's, a tool's) are left alone: the store is
        // ours as long as it holds our table.
        int objects = 0;
        bool ours = false;
        while ((code = schema.Step()) == SQLITE_ROW) {
            ++objects;
            ours = ours || Text(schema.Get(), 0) == kSchema;
        }
        if (code != SQLITE_DONE) return Fail(code, problem);
        if (objects == 0) {
            code = Execute(database, kSchema);
            if (code != SQLITE_OK) return Fail(code, problem);
        } else if (!ours) {
            problem = "not a preference store: unexpected tables";
            Close();
            return OpenResult::UNREADABLE;
        }
    }

    {
        Statement rows(database, "SELECT key, type, value FROM preferences");
        while ((code = rows.Step()) == SQLITE_ROW) {
            sqlite3_stmt* row = rows.Get();
            std::string key = Text(row, 0);
            const int type = sqlite3_column_int(row, 1);
            const int kind = sqlite3_column_type(row, 2);
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (type == kIntType && kind == SQLITE_INTEGER && number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max()) {
                loaded.push_back({std::move(key), static_cast<int32_t>(number)});
            } else if (type == kStringType && kind == SQLITE_TEXT) {
                loaded.push_back({std::move(key), Text(row, 2)});
            } else {
                KIV_LOG_WARNING("preferences '%s': key '%s' holds a value of an unknown kind; ignored", path.c_str(),
                                key.c_str());
            }
        }
        if (code != SQLITE_DONE) return Fail(code, problem);
    }

    code = sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)",
                              -1, &upsert, nullptr);
    if (code != SQLITE_OK) return Fail(code, problem);
    return OpenResult::OPENED;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Fail(int code, std::string& problem) {
    problem = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    Close();
    return IsUnreadable(code) ? OpenResult::UNREADABLE : OpenResult::FAILED;
}

void SqlitePreferenceStore::Close() {
    sqlite3_finalize(upsert);
    upsert = nullptr;
    sqlite3_close_v2(database);
    database = nullptr;
}

int SqlitePreferenceStore::Store(const PreferenceEntry& entry) {
    // Keys and values travel as bound parameters, never as SQL text.
    sqlite3_bind_text(upsert, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
    if (const int32_t* number = std::get_if<int32_t>(&entry.value)) {
        sqlite3_bind_int(upsert, 2, kIntType);
        sqlite3_bind_int(upsert, 3, *number);
    } else {
        const std::string& text = std::get<std::string>(entry.value);
        sqlite3_bind_int(upsert, 2, kStringType);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int code = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool SqlitePreferenceStore::Commit(bool cleared, std::span<const PreferenceEntry> written) {
    if (database == nullptr) {
        KIV_LOG_ERROR("preferences not saved: '%s' could not be opened", path.c_str());
        return false;
    }
    int code = Execute(database, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK && cleared) code = Execute(database, "DELETE FROM preferences");
    for (size_t i = 0; code == SQLITE_OK && i < written.size(); ++i) code = Store(written[i]);
    if (code == SQLITE_OK) code = Execute(database, "COMMIT");
    if (code == SQLITE_OK) return true;
    KIV_LOG_ERROR("preferences not saved to '%s': %s", path.c_str(), sqlite3_errmsg(database));
    if (sqlite3_get_autocommit(database) == 0) Execute(database, "ROLLBACK");
    return false;
}

}  // namespace Engine
