#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// One stored value: a 32-bit integer or a string.
using PreferenceValue = std::variant<int32_t, std::string>;

/// A key with its value, as listed by PreferenceStore::Entries.
struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    friend bool operator==(const PreferenceEntry&, const PreferenceEntry&) = default;
};

/// The persistent key-value store the game keeps its progress in.
/// Writes are buffered in memory and reads see them at once; Save commits every pending change
/// (a DeleteAll included) in one step, so the durable copy is always one saved state, whole.
/// Backends load the durable copy when they open and implement Commit.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// True when the key holds a value of either kind.
    bool Has(std::string_view key) const;
    /// The stored integer; `fallback` when the key is absent or holds a string.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    /// The stored string; `fallback` when the key is absent or holds an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Buffers the value; a key changes kind when written with the other one.
    void SetInt(std::string_view key, int32_t value);
    void SetString(std::string_view key, std::string_view value);
    /// Buffers the removal of every key.
    void DeleteAll();

    /// Commits the pending changes durably in one step. On failure (already reported by the
    /// backend) they stay pending, so a later Save tries again. Nothing pending costs nothing.
    bool Save();
    bool HasUnsavedChanges() const;
    /// While held, Save commits nothing and returns true: the changes stay pending, and the first
    /// Save after the hold commits them whole. A game built before its start is known to succeed
    /// holds its saves, so a start that fails leaves the medium as it was.
    void HoldSaves(bool hold) { held = hold; }

    /// Every key with its value, pending writes included, sorted by key.
    std::vector<PreferenceEntry> Entries() const;

protected:
    PreferenceStore() = default;

    /// Replaces the contents with `saved` (what the medium holds), nothing pending.
    void Reset(const std::vector<PreferenceEntry>& saved);

    /// Makes the changes durable in one step: when `cleared`, every key the medium holds goes
    /// first; then `written` is stored. Returns false, after reporting why, when nothing changed.
    virtual bool Commit(bool cleared, std::span<const PreferenceEntry> written) = 0;

private:
    struct Slot {
        PreferenceValue value;
        bool unsaved = false;
    };

    void Write(std::string_view key, PreferenceValue value);

    // Transparent comparison lets lookups by string_view run without building a string.
    std::map<std::string, Slot, std::less<>> slots;
    // What Save hands to Commit, kept between saves so their strings keep their storage.
    std::vector<PreferenceEntry> written;
    bool cleared = false;
    bool unsaved = false;
    bool held = false;
};

}  // namespace Engine
