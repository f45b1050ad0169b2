#include "Engine/Platform/Clock.h"

#include <cmath>
#include <ctime>

namespace Engine {

Clock::Clock() : wallStart(MachineLocalSeconds()) {}

void Clock::Advance(double unscaledDelta) {
    unscaledDeltaTime = static_cast<float>(unscaledDelta);
    deltaTime = static_cast<float>(unscaledDelta * timeScale);
    unscaledTime += unscaledDelta;
    time += unscaledDelta * timeScale;
    ++frameCount;
}

int64_t Clock::WallSeconds() const {
    return wallStart + static_cast<int64_t>(std::floor(unscaledTime + wallOffset));
}

void Clock::SetWallSeconds(int64_t seconds) {
    wallStart = seconds;
    wallOffset = -unscaledTime;
}

int64_t Clock::MachineLocalSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // timegm reads the broken-down local time as if it were UTC, keeping the zone offset in.
    return static_cast<int64_t>(timegm(&local));
}

}  // namespace Engine
