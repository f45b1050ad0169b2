#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class PreferenceStore;
}

/// Typed access to the preference store that holds the game's progress. Writes are buffered
/// until Save; booleans are stored as 1 and 0. Using any operation before Use is a programming error.
namespace Kiv::Storage {

/// Installs the store every operation goes through (not owned); nullptr uninstalls it.
void Use(Engine::PreferenceStore* store);

/// The stored integer, or `value` when the key is absent.
int32_t GetInt(std::string_view key, int32_t value = 0);
/// The stored string, or `value` when the key is absent.
std::string GetString(std::string_view key, std::string_view value = {});
/// True only when the key holds exactly 1.
bool GetBool(std::string_view key);

void SetInt(std::string_view key, int32_t value);
void SetString(std::string_view key, std::string_view value);
/// Stores 1 for true, 0 for false.
void SetBool(std::string_view key, bool value);

/// Stores the current value (0 when absent) plus `value`, held at the int32 limits; does not save.
void IncreaseInt(std::string_view key, int32_t value);
/// Stores the current value (0 when absent) minus `value`, held at the int32 limits; does not save.
void DecreaseInt(std::string_view key, int32_t value);

/// Makes the buffered writes durable.
void Save();
/// Deletes every key (buffered like any write).
void Clear();

}  // namespace Kiv::Storage
