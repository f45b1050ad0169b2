/*
 * Sorts a ball skin number into its effect family by searching the header's id lists one after
 * another, and translates families to and from names through one shared table.
 */
#include "Kiv/Application/Entities/CharacterEffType.h"

#include <algorithm>

#include "Kiv/EnumNames.h"

namespace Kiv::Application::Entities {

namespace {
template <std::size_t N>
bool Lists(const std::array<int32_t, N>& ids, int32_t skin) {
    return std::find(ids.begin(), ids.end(), skin) != ids.end();
}
// Names stand in enum order, from NONE = 0 to HUA = 6.
constexpr Kiv::EnumNames<EffType, 7> kNames{{"NONE", "LIGHT", "FIRE", "TELEPORT", "SHUI", "SNOW", "HUA"}};
}  // namespace

std::string_view EffTypeName(EffType type) { return kNames.Name(type); }

std::optional<EffType> EffTypeFromName(std::string_view name) { return kNames.FromName(name); }

EffType EffTypeOf(int32_t skin) {
    // The first list holding the skin decides: 2005 misses lightIds, is found in fireIds and gives
    // FIRE.
    if (Lists(lightIds, skin)) return EffType::LIGHT;
    if (Lists(fireIds, skin)) return EffType::FIRE;
    if (Lists(teleIds, skin)) return EffType::TELEPORT;
    if (Lists(waterIds, skin)) return EffType::SHUI;
    if (Lists(snowIds, skin)) return EffType::SNOW;
    return EffType::NONE;
}

}  // namespace Kiv::Application::Entities
