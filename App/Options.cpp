#include "App/Options.h"

#include <charconv>
#include <ctime>
#include <string_view>

namespace App {

namespace {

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
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto field = [&](std::size_t at, std::size_t length) { return *ParseNumber<int>(std::string_view(text).substr(at, length)); };
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 || year < 1970)
        return std::nullopt;
    std::tm broken{};
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    const std::time_t seconds = timegm(&broken);
    // timegm normalises impossible dates (February 31st); refuse them instead.
    std::tm check{};
    gmtime_r(&seconds, &check);
    if (check.tm_mday != day || check.tm_mon != month - 1) return std::nullopt;
    return static_cast<int64_t>(seconds);
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                parsed.error = std::string(flag) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (flag == "--help" || flag == "-h") {
            o.help = true;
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
        } else if (flag == "--frames") {
            const char* text = value("a number of frames");
            if (text == nullptr) return parsed;
            const auto frames = ParseNumber<int32_t>(text);
            // 0 would otherwise read as "not given" and run the default 600.
            if (!frames || *frames < 1) {
                parsed.error = "--frames needs a positive whole number of frames, not '" + std::string(text) + "'";
            } else {
                o.frames = *frames;
            }
        } else if (flag == "--screenshot") {
            const char* text = value("a PNG file path");
            if (text == nullptr) return parsed;
            o.screenshot = text;
        } else {
            parsed.error = "unknown flag '" + std::string(flag) + "' (see --help)";
        }
        if (!parsed.error.empty()) return parsed;
    }
    return parsed;
}

const char* HelpText() {
    return "usage: stairfall [flags]\n"
           "  --headless            no window, no sound card; frames of exactly 1/60 s\n"
           "  --drive               read driver commands on standard input, answer JSON lines\n"
           "  --autoplay            the bot steers the ball through the pointer\n"
           "  --seed N              seed the random generator (repeatable runs)\n"
           "  --prefs PATH          preference store file (default: the per-user data folder)\n"
           "  --clock T             start the wall clock at T (YYYY-MM-DDTHH:MM:SS)\n"
           "  --lang CODE           system language (en, de, es, fr, pt, ru, uk, ro, tr)\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot PATH     write the last frame to a PNG file\n"
           "  --fullscreen          fill the screen\n"
           "  --no-vsync            do not wait for the display's refresh\n"
           "  --demo                the engine demo scene\n"
           "  --help                this text\n";
}

}  // namespace App
