/*
 * Converts states to and from text through one name table, and answers two questions about the
 * state being left: whether the menu must rebuild its world and whether entering the game begins a
 * new run.
 */
#include "Kiv/Application/State.h"

#include "Kiv/EnumNames.h"

namespace Kiv::Application {

namespace {
// The names follow the enumeration's values from 0 to 11, so a new state needs its name at the
// same position and a larger count.
constexpr EnumNames<State, 12> kNames{{"NONE", "LOSE", "MENU", "READY", "GAME", "FINISH", "REVIVE", "STORE", "MORE", "WHEEL",
                                       "PROMOTION", "GAMEWIN"}};
}

std::string_view StateName(State state) { return kNames.Name(state); }

std::optional<State> StateFromName(std::string_view name) { return kNames.FromName(name); }

bool RebuildsOnMenu(State previous) {
    switch (previous) {
        case State::NONE:
        case State::GAME:
        case State::LOSE:
        case State::GAMEWIN:
        case State::REVIVE:
        case State::FINISH:
        case State::PROMOTION: return true;
        // MENU, READY, STORE, MORE and WHEEL land here and keep the world that is already built.
        default: return false;
    }
}

bool StartsAfresh(State previous) {
    return previous != State::MENU && previous != State::READY && previous != State::REVIVE;
}

}  // namespace Kiv::Application
