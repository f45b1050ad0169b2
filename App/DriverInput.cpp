/*
 * Turns a command line into words, checks frame counts and prints answers, keeping no state
 * between calls.
 */
#include "App/DriverInput.h"

namespace App::DriverInput {

namespace {

// A fixed set, so splitting does not depend on the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Runs of spaces yield no empty words: "  tap  a " gives "tap" and "a".
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsSpace(line[at])) ++at;
        const size_t start = at;
        while (at < line.size() && !IsSpace(line[at])) ++at;
        if (at > start) words.emplace_back(line.substr(start, at - start));
    }
    return words;
}

std::optional<int64_t> FrameCount(std::string_view text) {
    const auto count = Number<int64_t>(text);
    if (!count || *count < 0 || *count > kMaxFrames) return std::nullopt;
    return count;
}

std::string AnswerLine(const nlohmann::json& answer) {
    // Indent -1 keeps the JSON on one line.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace App::DriverInput
