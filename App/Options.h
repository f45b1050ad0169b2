#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace App {

/// The command-line flags of `stairfall`.
struct Options {
    bool help = false;
    bool version = false;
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
    /// Window size in screen coordinates, over the one remembered from the last start.
    std::optional<int32_t> windowWidth;
    std::optional<int32_t> windowHeight;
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
    /// Log how long each of this many first frames took, without the wait for the frame cap.
    int32_t frameTimes = 0;
};

/// The flags, or a message naming the bad one.
struct ParsedOptions {
    Options options;
    std::string error;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

/// One line of the flag table that --help and the manual page are written from.
struct FlagHelp {
    const char* flag;
    /// The flag's value ("N", "PATH"), empty when it takes none.
    const char* value;
    const char* meaning;
};

/// Every flag, in the order --help lists them.
std::span<const FlagHelp> FlagTable();

/// The --help text.
std::string HelpText();

/// The --version text: name and version, then copyright.
std::string VersionText();

/// Reads "YYYY-MM-DDTHH:MM:SS" as seconds since 1970 (the date and time read as UTC).
std::optional<int64_t> ParseClock(const std::string& text);

}  // namespace App
