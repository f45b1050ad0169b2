#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The automation driver's text handling, free of any game, so tools and tests can feed it
/// anything: splitting a command line, reading its numbers, writing an answer line.
namespace App::DriverInput {

/// The most frames one command may run: an hour of game time at 60 frames a second.
inline constexpr int64_t kMaxFrames = 60 * 60 * 60;

/// The words of a command line, split at spaces, tabs and other whitespace.
std::vector<std::string> Split(std::string_view line);

/// The whole of `text` as a number of type T; nullopt for anything else, and for a floating-point
/// text that is not finite (nan, inf) or overflows.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

/// A frame count for one command: 0 to kMaxFrames, or nullopt.
std::optional<int64_t> FrameCount(std::string_view text);

/// One answer as a line of JSON (no newline). Text that is not UTF-8 (a command echoed back, a
/// stored string) is written with replacement characters instead of failing.
std::string AnswerLine(const nlohmann::json& answer);

}  // namespace App::DriverInput
