#include "Kiv/Application/State.h"

#include <array>

namespace Kiv::Application {

namespace {
constexpr std::array<std::string_view, 12> kNames = {"NONE", "LOSE",   "MENU",  "READY", "GAME",      "FINISH",
                                                     "REVIVE", "STORE", "MORE", "WHEEL", "PROMOTION", "GAMEWIN"};
}

std::string_view StateName(State state) {
    const auto value = static_cast<std::size_t>(state);
    return value < kNames.size() ? kNames[value] : kNames[0];
}

std::optional<State> StateFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<State>(i);
    return std::nullopt;
}

bool RebuildsOnMenu(State previous) {
    switch (previous) {
        case State::NONE:
        case State::GAME:
        case State::LOSE:
        case State::GAMEWIN:
        case State::REVIVE:
        case State::FINISH:
        case State::PROMOTION: return true;
        default: return false;
    }
}

bool StartsAfresh(State previous) {
    return previous != State::MENU && previous != State::READY && previous != State::REVIVE;
}

}  // namespace Kiv::Application
