#pragma once

#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Device.h"

/// The running application as the game sees it: running time and the device. Using it before
/// Use is a programming error.
namespace Kiv::Platform::Application {

/// Installs the clock and the device (not owned); nullptr uninstalls.
void Use(const Engine::Clock* clock, Engine::Device* device);

/// Seconds of scaled running time since start.
float Time();
/// Seconds of unscaled running time since start.
float UnscaledTime();
/// Seconds the current frame advanced.
float DeltaTime();
/// Frames run since start: the current frame's number.
int64_t FrameCount();
Engine::Device& Device();

}  // namespace Kiv::Platform::Application
