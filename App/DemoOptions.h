#pragma once

#include <cstdint>
#include <string>

namespace App {

/// Command-line flags of the engine demo (`stairfall --demo ...`).
struct DemoOptions {
    bool demo = false;
    /// No window, no GL, no sound card: null backends, frames of exactly 1/60 s.
    bool headless = false;
    bool fullscreen = false;
    bool vsync = true;
    /// Run this many frames, then stop (0: until the window closes).
    int32_t frames = 0;
    /// Write the last frame to this PNG file.
    std::string screenshot;
    /// Set when a flag was wrong; the message says which.
    std::string error;
};

/// Reads the flags; unknown flags are left for others (the game's own runner).
DemoOptions ParseDemoOptions(int argc, const char* const* argv);

}  // namespace App
