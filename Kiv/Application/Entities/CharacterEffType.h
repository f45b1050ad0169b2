#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kiv::Application::Entities {

/// The flight-effect family of a ball skin.
enum class EffType : int32_t { NONE = 0, LIGHT = 1, FIRE = 2, TELEPORT = 3, SHUI = 4, SNOW = 5, HUA = 6, EffCount = 7 };

/// Ball skin indices of each effect family (store catalogue numbers).
inline constexpr std::array<int32_t, 7> lightIds{2003, 2010, 2018, 4001, 4010, 5001, 5011};
inline constexpr std::array<int32_t, 6> fireIds{2005, 2015, 2022, 4002, 4009, 5002};
inline constexpr std::array<int32_t, 7> teleIds{2006, 2011, 2012, 2017, 2023, 4004, 5004};
inline constexpr std::array<int32_t, 6> waterIds{2004, 2008, 2013, 4003, 5008, 5012};
inline constexpr std::array<int32_t, 1> snowIds{1005};

/// The family of a ball skin, looked up in the order light, fire, teleport, water, snow;
/// NONE for a skin in no family. HUA is never chosen.
EffType EffTypeOf(int32_t skin);

/// "LIGHT" for LIGHT, and back; nothing for an unknown name (EffCount has no name).
std::string_view EffTypeName(EffType type);
std::optional<EffType> EffTypeFromName(std::string_view name);

}  // namespace Kiv::Application::Entities
