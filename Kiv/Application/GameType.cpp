/*
 * Converts a game type to its name and back through one table, so both directions share the same
 * spellings.
 */
#include "Kiv/Application/GameType.h"

#include "Kiv/EnumNames.h"

namespace Kiv::Application {

namespace {
constexpr EnumNames<GameType, 2> kNames{{"NORMAL", "ENDLESS"}};
}

std::string_view GameTypeName(GameType type) { return kNames.Name(type); }

std::optional<GameType> GameTypeFromName(std::string_view name) { return kNames.FromName(name); }

}  // namespace Kiv::Application
