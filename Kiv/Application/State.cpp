#include "Kiv/Application/State.h"

#include "Kiv/EnumNames.h"

namespace Kiv::Application {

namespace {
constexpr EnumNames<State, 12> kNames{{"NONE", "LOSE", "MENU", "READY", "GAME", "FINISH", "REVIVE", "STORE", "MORE", "WHEEL",
                                       "PROMOTION", "GAMEWIN"}};
}

std::string_view StateName(State state) { return kNames.Name(state); }

std::optional<State> StateFromName(std::string_view name) { return kNames.FromName(name); }

}  // namespace Kiv::Application
