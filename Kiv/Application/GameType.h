#pragma once

#include <cstdint>

namespace Kiv::Application {

/// NORMAL runs are numbered levels with a finish; ENDLESS runs have none.
enum class GameType : int32_t { NORMAL = 0, ENDLESS = 1 };

}  // namespace Kiv::Application
