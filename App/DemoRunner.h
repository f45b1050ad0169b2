#pragma once

#include "App/DemoOptions.h"

namespace App {

/// Runs the engine demo with real backends (a window, GL, sound; no sound card falls back to
/// silence) or, with `headless`, the null ones; returns the process exit code.
int RunDemo(const DemoOptions& options);

}  // namespace App
