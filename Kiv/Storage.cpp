#include "Kiv/Storage.h"

#include "Engine/Core/Fatal.h"
#include "Engine/Platform/PreferenceStore.h"

namespace Kiv::Storage {

namespace {

Engine::PreferenceStore* installed = nullptr;

Engine::PreferenceStore& Store() {
    if (installed == nullptr) {
        KIV_FATAL("Kiv::Storage: no preference store installed; call Kiv::Storage::Use(store) before using it");
    }
    return *installed;
}

// Stored numbers wrap like the 32-bit integers they are instead of overflowing.
int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void Use(Engine::PreferenceStore* store) { installed = store; }

int32_t GetInt(std::string_view key, int32_t value) { return Store().GetInt(key, value); }

std::string GetString(std::string_view key, std::string_view value) { return Store().GetString(key, value); }

bool GetBool(std::string_view key) { return Store().GetInt(key, 0) == 1; }

void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

void SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

void IncreaseInt(std::string_view key, int32_t value) { SetInt(key, WrappingAdd(GetInt(key, 0), value)); }

void DecreaseInt(std::string_view key, int32_t value) {
    SetInt(key, WrappingAdd(GetInt(key, 0), static_cast<int32_t>(0u - static_cast<uint32_t>(value))));
}

void Save() { Store().Save(); }

void Clear() { Store().DeleteAll(); }

}  // namespace Kiv::Storage
