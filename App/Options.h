#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace App {

/// The command-line flags of `stairfall`.
struct Options {
    bool help = false;
    /// No window, no GL, no sound card; frames of exactly 1/60 s.
    bool headless = false;
    /// Read driver commands on standard input, answer JSON lines on standard output.
    bool drive = false;
    /// The engine demo scene instead of the game.
    bool demo = false;
    /// The bot steers the ball through the pointer.
    bool autoplay = false;
    bool fullscreen = false;
    bool vsync = true;
    /// Seed of the one random generator (the default draws one from the machine).
    std::optional<uint64_t> seed;
    /// Preference store file (default: the per-user data folder).
    std::string prefs;
    /// Wall clock start, seconds since 1970 of the local date and time read as UTC.
    std::optional<int64_t> clock;
    /// System language override ("de", "ru", ...).
    std::string lang;
    /// Stop after this many frames (0: run until closed).
    int32_t frames = 0;
    /// Write the last frame to this PNG file.
    std::string screenshot;
};

/// The flags, or a message naming the bad one.
struct ParsedOptions {
    Options options;
    std::string error;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

/// The --help text.
const char* HelpText();

/// Reads "YYYY-MM-DDTHH:MM:SS" as seconds since 1970 (the date and time read as UTC).
std::optional<int64_t> ParseClock(const std::string& text);

}  // namespace App
