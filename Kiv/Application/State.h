#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kiv::Application {

/// The game's states; NONE as a request means "back to the previous state".
enum class State : int32_t {
    NONE = 0,
    LOSE = 1,
    MENU = 2,
    READY = 3,
    GAME = 4,
    FINISH = 5,
    REVIVE = 6,
    STORE = 7,
    MORE = 8,
    WHEEL = 9,
    PROMOTION = 10,
    GAMEWIN = 11,
};

/// Whether a state entered from `previous` follows a lost run (LOSE, GAME or REVIVE).
constexpr bool AfterARun(State previous) {
    return previous == State::LOSE || previous == State::GAME || previous == State::REVIVE;
}

/// "GAME" for GAME; "NONE" for values outside the enumeration.
std::string_view StateName(State state);
/// The state named `name` (as StateName writes it), or nothing.
std::optional<State> StateFromName(std::string_view name);

/// True when MENU entered from `previous` rebuilds the world: the first start, and after a run
/// (from any of its states) or the calendar; not back from the store, settings or wheel.
bool RebuildsOnMenu(State previous);

/// True when GAME entered from `previous` begins a new run: from anywhere but the menu and the
/// ready screen (whose world is already built for it) and a revive (the same run goes on).
bool StartsAfresh(State previous);

}  // namespace Kiv::Application
