#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kiv::Application {

/// NORMAL runs are numbered levels with a finish; ENDLESS runs have none.
enum class GameType : int32_t { NORMAL = 0, ENDLESS = 1 };

/// "NORMAL" or "ENDLESS", and back; nothing for an unknown name.
std::string_view GameTypeName(GameType type);
std::optional<GameType> GameTypeFromName(std::string_view name);

}  // namespace Kiv::Application
