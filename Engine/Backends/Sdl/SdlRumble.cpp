#include "Engine/Backends/Sdl/SdlRumble.h"

#include "Engine/Backends/Sdl/SdlGamepads.h"

namespace Engine {

namespace {
constexpr uint16_t kStrength = 0xC000;
constexpr uint32_t kPulseMilliseconds = 200;
}  // namespace

bool SdlRumble::CanVibrate() const { return gamepads.CanRumble(); }

void SdlRumble::Pulse() { gamepads.Rumble(kStrength, kPulseMilliseconds); }

}  // namespace Engine
