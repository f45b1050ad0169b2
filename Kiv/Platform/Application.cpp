/*
 * Holds the clock and device that Use installs and answers the game's time and device queries from
 * them.
 */
#include "Kiv/Platform/Application.h"

#include "Engine/Core/Fatal.h"

namespace Kiv::Platform::Application {

namespace {
const Engine::Clock* installedClock = nullptr;
Engine::Device* installedDevice = nullptr;

const Engine::Clock& Clock() {
    KIV_ASSERT(installedClock != nullptr, "Kiv::Platform::Application: no clock; call Application::Use at start-up");
    return *installedClock;
}
}  // namespace

void Use(const Engine::Clock* clock, Engine::Device* device) {
    // Both pointers are replaced on each call, so passing nullptr for one uninstalls it even when
    // only the other was meant to change.
    installedClock = clock;
    installedDevice = device;
}

float Time() { return static_cast<float>(Clock().Time()); }
float UnscaledTime() { return static_cast<float>(Clock().UnscaledTime()); }
float DeltaTime() { return Clock().DeltaTime(); }
int64_t FrameCount() { return Clock().FrameCount(); }

Engine::Device& Device() {
    KIV_ASSERT(installedDevice != nullptr, "Kiv::Platform::Application: no device; call Application::Use at start-up");
    return *installedDevice;
}

}  // namespace Kiv::Platform::Application
