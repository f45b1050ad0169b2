#pragma once

#include <vector>

#include "Engine/Platform/PreferenceStore.h"

namespace Engine {

/// A preference store that lives only in memory: for tests and runs with storage disabled.
/// It keeps a separate "saved" copy, so tests can tell buffered writes from committed ones.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    /// Starts as if `saved` had been committed by an earlier run.
    explicit MemoryPreferenceStore(const std::vector<PreferenceEntry>& saved = {});

    /// What a fresh start would see: the state of the last successful Save, sorted by key.
    const std::vector<PreferenceEntry>& SavedEntries() const { return saved; }
    /// How many times Save committed something.
    int CommitCount() const { return commits; }

private:
    bool Commit(bool cleared, std::span<const PreferenceEntry> written) override;

    std::vector<PreferenceEntry> saved;
    int commits = 0;
};

}  // namespace Engine
