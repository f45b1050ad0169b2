/*
 * Turns the command line into an Options value and writes the help and version texts.
 * ParseOptions() walks the arguments once, stores each flag's value and stops at the first bad one
 * with a message in the result's error. Numbers and times go through ParseNumber() and
 * ParseClock(), which refuse text they cannot read in full. FlagTable() only describes the flags:
 * HelpText() prints it, but the parser does not consult it, so the two have to be kept in step by
 * hand.
 */
#include "App/Options.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <string_view>

#include "App/Version.h"
#include "Engine/Platform/WindowState.h"

namespace App {

namespace {

// One lower bound, taken from the width, serves both sides of --window, and the error message
// quotes it for each side.
constexpr int32_t kMinWindowSide = Engine::WindowState::kMinWidth;
constexpr int32_t kMaxWindowSide = Engine::WindowState::kMaxSide;

// Succeeds only when the whole text is one number that fits T. from_chars skips no spaces and
// takes no plus sign, and a minus only for signed types, so "", " 5", "+5", "5s" and, for
// uint64_t, "-1" all give nullopt.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> ParseClock(const std::string& text) {
    // Exactly YYYY-MM-DDTHH:MM:SS, digits only: a sign or a space inside a field is refused,
    // never read as a number ("09:-1:00" is not 08:59).
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
    // The loop below indexes text by the shape's positions, so the lengths have to match first.
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the shape stands for any digit, and every other character must match itself: at
        // index 4 only '-' passes, at index 10 only 'T'.
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    // The dereference relies on the loop above: each field is known to be two or four digits, so
    // ParseNumber cannot fail or overflow here.
    auto field = [&](std::size_t at, std::size_t length) { return *ParseNumber<int>(std::string_view(text).substr(at, length)); };
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // Hour, minute and second need no lower bound, since digits without a sign cannot be negative.
    // A leap second (":60") is refused.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 || year < 1970)
        return std::nullopt;
    std::tm broken{};
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    // timegm reads the fields as UTC, so the machine's time zone does not shift the result as it
    // would with mktime.
    const std::time_t seconds = timegm(&broken);
    // timegm normalises impossible dates (February 31st); refuse them instead.
    std::tm check{};
    gmtime_r(&seconds, &check);
    // 2026-02-31 comes back as March 3rd, so both day and month differ. The year needs no test: a
    // day up to 31 can spill over only from a shorter month, and December has 31 days.
    if (check.tm_mday != day || check.tm_mon != month - 1) return std::nullopt;
    return static_cast<int64_t>(seconds);
}

// An empty error means success. On failure the options read before the bad flag stay filled in, so
// callers have to look at the error first. A repeated flag overwrites its earlier value, and
// --help does not end the walk: "--help --bogus" still reports the unknown flag.
ParsedOptions ParseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Fetches the argument after the flag and moves i onto it, so the loop's own ++i then
        // steps past it: for "--seed 7" at i = 1 it returns argv[2] and leaves i at 2. The
        // argument is taken as it stands, even if it looks like a flag. Null means that the error
        // is already set and the caller must return.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                parsed.error = std::string(flag) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--version") {
            o.version = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--drive") {
            o.drive = true;
        } else if (flag == "--demo") {
            o.demo = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--fullscreen") {
            o.fullscreen = true;
        } else if (flag == "--no-vsync") {
            o.vsync = false;
        } else if (flag == "--window") {
            const char* text = value("a size like 540x960");
            if (text == nullptr) return parsed;
            const std::string_view size = text;
            const std::size_t cross = size.find('x');
            // Without the npos test a missing 'x' would go unnoticed: npos + 1 wraps to 0, both
            // substrings would be the whole text, and "540" would pass as 540x540. With two
            // crosses, "540x960x2" fails because "960x2" is not a number.
            const auto width = cross == std::string_view::npos ? std::nullopt : ParseNumber<int32_t>(size.substr(0, cross));
            const auto height = cross == std::string_view::npos ? std::nullopt : ParseNumber<int32_t>(size.substr(cross + 1));
            // The checks for missing numbers come first, so the comparisons never dereference an
            // empty optional.
            if (!width || !height || *width < kMinWindowSide || *height < kMinWindowSide || *width > kMaxWindowSide ||
                *height > kMaxWindowSide) {
                parsed.error = "--window needs a size like 540x960 (each side " + std::to_string(kMinWindowSide) + " to " +
                               std::to_string(kMaxWindowSide) + "), not '" + std::string(text) + "'";
            } else {
                // Width and height are set together or not at all; Platform::Open() tests the
                // width alone to learn whether a size was asked for.
                o.windowWidth = width;
                o.windowHeight = height;
            }
        } else if (flag == "--seed") {
            const char* text = value("a number");
            if (text == nullptr) return parsed;
            o.seed = ParseNumber<uint64_t>(text);
            if (!o.seed) parsed.error = "--seed needs a whole number, not '" + std::string(text) + "'";
        } else if (flag == "--prefs") {
            const char* text = value("a file path");
            if (text == nullptr) return parsed;
            o.prefs = text;
        } else if (flag == "--clock") {
            const char* text = value("a time like 2026-12-23T09:30:00");
            if (text == nullptr) return parsed;
            o.clock = ParseClock(text);
            if (!o.clock) parsed.error = "--clock needs a time like 2026-12-23T09:30:00, not '" + std::string(text) + "'";
        } else if (flag == "--lang") {
            const char* text = value("a language code like de");
            if (text == nullptr) return parsed;
            o.lang = text;
        } else if (flag == "--frames" || flag == "--frame-times") {
            const char* text = value("a number of frames");
            if (text == nullptr) return parsed;
            const auto frames = ParseNumber<int32_t>(text);
            // 0 would otherwise read as "not given" (for --frames: run the default 600).
            if (!frames || *frames < 1)
                parsed.error = std::string(flag) + " needs a positive whole number of frames, not '" + std::string(text) + "'";
            else
                (flag == "--frames" ? o.frames : o.frameTimes) = *frames;
        } else if (flag == "--screenshot") {
            const char* text = value("a PNG file path");
            if (text == nullptr) return parsed;
            o.screenshot = text;
        } else {
            parsed.error = "unknown flag '" + std::string(flag) + "' (see --help)";
        }
        // Branches that only set the error fall through to here, so no later flag can replace the
        // first message.
        if (!parsed.error.empty()) return parsed;
    }
    return parsed;
}

// A new flag needs a row here for the help and the manual page, and a branch in ParseOptions() to
// work. The array is static, so the span stays valid after the return. A row without a value holds
// an empty string, not null, because readers look at its first character.
std::span<const FlagHelp> FlagTable() {
    static constexpr FlagHelp kFlags[] = {
        {"--headless", "", "no window, no sound card; frames of exactly 1/60 s"},
        {"--drive", "", "read driver commands on standard input, answer JSON lines"},
        {"--autoplay", "", "the bot plays runs back to back from the home screen"},
        {"--seed", "N", "seed the random generator (repeatable runs)"},
        {"--prefs", "PATH", "preference store file (default: the per-user data folder)"},
        {"--clock", "T", "start the wall clock at T (YYYY-MM-DDTHH:MM:SS)"},
        {"--lang", "CODE", "system language (en, de, es, fr, pt, ru, uk, ro, tr)"},
        {"--frames", "N", "stop after N frames"},
        {"--screenshot", "PATH", "write the last frame to a PNG file"},
        {"--frame-times", "N", "log the time each of the first N frames took"},
        {"--fullscreen", "", "fill the screen (F11 switches while playing)"},
        {"--window", "WxH", "window size in screen coordinates (default: the last one used)"},
        {"--no-vsync", "", "no vsync and no frame cap (frames as fast as they draw)"},
        {"--demo", "", "the engine demo scene"},
        {"--version", "", "the version, then exit"},
        {"--help", "", "this text"},
    };
    return kFlags;
}

std::string HelpText() {
    std::string text = "usage: stairfall [flags]\n";
    for (const FlagHelp& flag : FlagTable()) {
        std::string left = std::string(flag.flag) + (*flag.value != '\0' ? std::string(" ") + flag.value : "");
        // Pads the flag column to 22 characters, so "--headless" gets 12 spaces. A longer entry is
        // not cut: one of 25 characters becomes 26, which keeps a space before the meaning.
        left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
        text += "  " + left + flag.meaning + "\n";
    }
    return text;
}

std::string VersionText() {
    return std::string("stairfall ") + kVersion +
           "\n"
           "Copyright (C) 2026 the Stairfall developers.\n";
}

}  // namespace App
