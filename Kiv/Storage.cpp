/*
 * Passes typed reads and writes to the one installed preference store, through an accessor that
 * stops the program when there is none. Increase and decrease are a read followed by a write, and
 * like the other writes they need a later Save to last.
 */
#include "Kiv/Storage.h"

#include "Engine/Core/Fatal.h"
#include "Engine/Platform/PreferenceStore.h"
#include "Kiv/Math.h"

namespace Kiv::Storage {

namespace {

Engine::PreferenceStore* installed = nullptr;

Engine::PreferenceStore& Store() {
    if (installed == nullptr) {
        KIV_FATAL("Kiv::Storage: no preference store installed; call Kiv::Storage::Use(store) before using it");
    }
    return *installed;
}

}  // namespace

void Use(Engine::PreferenceStore* store) { installed = store; }

int32_t GetInt(std::string_view key, int32_t value) { return Store().GetInt(key, value); }

std::string GetString(std::string_view key, std::string_view value) { return Store().GetString(key, value); }

bool GetBool(std::string_view key) { return Store().GetInt(key, 0) == 1; }

void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

void SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

// Stored counts only grow towards a limit: they stop there instead of wrapping to the other end.
void IncreaseInt(std::string_view key, int32_t value) { SetInt(key, Math::AddSaturated(GetInt(key, 0), value)); }

void DecreaseInt(std::string_view key, int32_t value) {
    const int32_t current = GetInt(key, 0);
    // INT32_MIN has no positive int32 counterpart, so negating it would overflow. Its size,
    // 2147483648, is added in two steps instead: from -5, adding INT32_MAX gives 2147483642, and
    // adding 1 gives 2147483643.
    SetInt(key, value == INT32_MIN ? Math::AddSaturated(Math::AddSaturated(current, INT32_MAX), 1)
                                   : Math::AddSaturated(current, -value));
}

void Save() { Store().Save(); }

void Clear() { Store().DeleteAll(); }

}  // namespace Kiv::Storage
