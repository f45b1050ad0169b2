#pragma once

#include <cstdint>

namespace Kiv::Vibration {

/// The vibration switch; note the numbering is the opposite of the audio switches.
enum class State : int32_t { DISABLE = 0, ENABLE = 1 };
/// What callers ask for; every style gives the same default pulse.
enum class Style : int32_t { NONE = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3 };

/// The switch, read from "states.vibration" the first time (off by default).
State GetState();
/// One throttled device vibration while enabled.
void Vibrate(Style style);
/// Whether the device can vibrate now: the switch is worth showing (see Platform::Vibration).
bool Support();
/// Toggles, stores and saves the switch; returns the new state.
State ChangeState();
/// Forgets the loaded switch; the next GetState reads the store again.
void Reset();

}  // namespace Kiv::Vibration
