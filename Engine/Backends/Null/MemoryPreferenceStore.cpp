/*
 * Keeps committed preferences in a vector sorted by key, which each commit updates by binary
 * search, after emptying it first if asked.
 */
#include "Engine/Backends/Null/MemoryPreferenceStore.h"

#include <algorithm>

namespace Engine {

namespace {

bool KeyLess(const PreferenceEntry& a, const PreferenceEntry& b) { return a.key < b.key; }

}  // namespace

MemoryPreferenceStore::MemoryPreferenceStore(const std::vector<PreferenceEntry>& initial) {
    Reset(initial);
    saved = Entries();  // sorted, one entry per key
}

bool MemoryPreferenceStore::Commit(bool cleared, std::span<const PreferenceEntry> written) {
    if (cleared) saved.clear();
    for (const PreferenceEntry& entry : written) {
        const auto at = std::lower_bound(saved.begin(), saved.end(), entry, KeyLess);
        if (at != saved.end() && at->key == entry.key) {
            at->value = entry.value;
        } else {
            // Inserting at the lower bound keeps the vector sorted, which the next search relies
            // on: b goes between a and c.
            saved.insert(at, entry);
        }
    }
    ++commits;
    return true;
}

}  // namespace Engine
