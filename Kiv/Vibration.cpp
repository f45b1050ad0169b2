/*
 * Keeps the vibration switch in memory, loaded from storage on first use, and passes pulses to the
 * platform only while it is on.
 */
#include "Kiv/Vibration.h"

#include "Kiv/Platform/Vibration.h"
#include "Kiv/Storage.h"

namespace Kiv::Vibration {

namespace {
constexpr const char* kKey = "states.vibration";
State state = State::DISABLE;
bool loaded = false;
}  // namespace

State GetState() {
    if (!loaded) {
        // A stored value other than 1 counts as off.
        state = Storage::GetInt(kKey, 0) == static_cast<int32_t>(State::ENABLE) ? State::ENABLE : State::DISABLE;
        loaded = true;
    }
    return state;
}

void Vibrate(Style style) {
    if (GetState() == State::ENABLE) Platform::Vibration::Vibrate(style);
}

bool Support() { return Platform::Vibration::Support(); }

State ChangeState() {
    // Going through GetState loads the stored switch first, so a toggle made before any other call
    // still flips the saved value.
    state = GetState() == State::DISABLE ? State::ENABLE : State::DISABLE;
    Storage::SetInt(kKey, static_cast<int32_t>(state));
    Storage::Save();
    return state;
}

void Reset() { loaded = false; }

}  // namespace Kiv::Vibration
