#pragma once

#include "App/Options.h"

namespace App {

/// Runs the engine demo (`--demo`) with real backends (a window, GL, sound; no sound card
/// falls back to silence) or, with `--headless`, the null ones; honours `--frames`,
/// `--screenshot`, `--fullscreen` and `--no-vsync`. Returns the process exit code.
int RunDemo(const Options& options);

}  // namespace App
