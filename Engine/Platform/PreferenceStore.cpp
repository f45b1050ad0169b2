/*
 * Keeps preferences in a sorted map whose slots each remember whether the backend still has to
 * store them. The setters go through Write, which marks both the slot and the store as unsaved;
 * Save passes the marked slots to the backend's Commit and drops the marks only once that
 * succeeds. DeleteAll empties the map and leaves a flag, so the next Commit wipes the medium
 * before storing what was written afterwards.
 */
#include "Engine/Platform/PreferenceStore.h"

#include <utility>

namespace Engine {

bool PreferenceStore::Has(std::string_view key) const { return slots.find(key) != slots.end(); }

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    const auto found = slots.find(key);
    if (found == slots.end()) return fallback;
    const int32_t* value = std::get_if<int32_t>(&found->second.value);
    return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = slots.find(key);
    if (found == slots.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&found->second.value);
    return value != nullptr ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void PreferenceStore::Write(std::string_view key, PreferenceValue value) {
    const auto found = slots.find(key);
    if (found == slots.end()) {
        slots.emplace(std::string(key), Slot{std::move(value), true});
    } else if (found->second.value != value) {
        // Variants of different kinds compare unequal, so writing the string "5" over the integer
        // 5 is a change, while writing the integer 5 again leaves nothing to save.
        found->second = Slot{std::move(value), true};
    } else {
        return;
    }
    unsaved = true;
}

void PreferenceStore::DeleteAll() {
    slots.clear();
    cleared = true;
    unsaved = true;
}

bool PreferenceStore::Save() {
    if (!unsaved || held) return true;
    // Assigned into the kept entries: a save during play allocates nothing once warm.
    std::size_t count = 0;
    for (const auto& [key, slot] : slots) {
        if (!slot.unsaved) continue;
        // The list never shrinks, so entries past count may be left from an earlier, larger save;
        // the span given to Commit stops at count.
        if (count == written.size()) written.emplace_back();
        written[count].key = key;
        written[count].value = slot.value;
        ++count;
    }
    if (!Commit(cleared, std::span<const PreferenceEntry>(written.data(), count))) return false;
    for (auto& entry : slots) entry.second.unsaved = false;
    cleared = false;
    unsaved = false;
    return true;
}

bool PreferenceStore::HasUnsavedChanges() const { return unsaved; }

std::vector<PreferenceEntry> PreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(slots.size());
    for (const auto& [key, slot] : slots) entries.push_back({key, slot.value});
    return entries;
}

void PreferenceStore::Reset(const std::vector<PreferenceEntry>& saved) {
    slots.clear();
    // A key repeated in the list ends up with its last value.
    for (const PreferenceEntry& entry : saved) slots.insert_or_assign(entry.key, Slot{entry.value, false});
    cleared = false;
    unsaved = false;
}

}  // namespace Engine
