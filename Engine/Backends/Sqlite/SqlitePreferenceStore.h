#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The preference store kept in an SQLite file, one row per key.
/// Save commits in one transaction with a rollback journal and full syncs, so a crash or a kill
/// at any moment leaves the last saved state whole. A regular file whose content cannot be read
/// as a store (not a database, damaged, without our table) is reported, moved aside untouched to
/// the first free "<file>.corrupt-<n>", and replaced by a fresh store. When the path cannot be
/// used (a folder, a pipe, no permission, a store another running game holds) it is left as it
/// is: the store then works in memory and each Save reports that nothing was kept.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    /// Opens or creates the store at `path`, creating its folders as needed.
    explicit SqlitePreferenceStore(std::filesystem::path path);
    /// Closes the file; changes not saved are dropped.
    ~SqlitePreferenceStore() override;

    const std::filesystem::path& Path() const { return path; }
    /// False when the file could not be opened: the store then lives in memory only.
    bool IsDurable() const { return database != nullptr; }
    /// Where an unreadable file was moved when this store opened; empty when none was.
    const std::filesystem::path& KeptAside() const { return keptAside; }

private:
    enum class OpenResult { OPENED, UNREADABLE, FAILED };

    /// Takes the exclusive lock that keeps a second game off this store.
    bool Lock(std::string& problem);
    OpenResult Open(std::vector<PreferenceEntry>& loaded, std::string& problem);
    OpenResult Fail(int code, std::string& problem);
    void Close();
    int Store(const PreferenceEntry& entry);
    bool Commit(bool cleared, std::span<const PreferenceEntry> written) override;

    std::filesystem::path path;
    std::filesystem::path keptAside;
    sqlite3* database = nullptr;
    sqlite3_stmt* upsert = nullptr;
    int lock = -1;
};

}  // namespace Engine
