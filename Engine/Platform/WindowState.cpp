/*
 * Stores the window's size and fullscreen flag as key=value lines and reads them back strictly.
 * Load gives up at the first line it cannot read and checks the size only after the last one, so
 * the order of the lines does not matter. Save writes a neighbouring file first and then renames
 * it over the target.
 */
#include "Engine/Platform/WindowState.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

std::optional<int32_t> ReadNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of the number, so the end check is
    // what refuses "540px"; empty or overflowing text already gives an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowState> WindowState::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    WindowState state;
    bool sawWidth = false, sawHeight = false;
    std::string line;
    while (std::getline(file, line)) {
        const std::string_view text = line;
        const std::size_t equals = text.find('=');
        const std::optional<int32_t> number =
            equals == std::string_view::npos ? std::nullopt : ReadNumber(text.substr(equals + 1));
        // Without '=' the key is the whole line and there is no number, so only a blank line gets
        // through.
        const std::string_view key = text.substr(0, equals);
        if (number && key == "width") {
            state.width = *number;
            sawWidth = true;
        } else if (number && key == "height") {
            state.height = *number;
            sawHeight = true;
        } else if (number && key == "fullscreen" && (*number == 0 || *number == 1)) {
            state.fullscreen = *number == 1;
        } else if (!text.empty()) {
            // Unknown keys and values such as fullscreen=2 end up here too, and one such line
            // discards the whole file.
            KIV_LOG_ERROR("window: ignoring %s: cannot read the line '%s'", path.c_str(), line.c_str());
            return std::nullopt;
        }
    }
    // Both sizes must have been read, since the defaults would otherwise hide a missing line; a
    // missing fullscreen line just means false.
    const bool sane = sawWidth && sawHeight && state.width >= kMinWidth && state.height >= kMinHeight &&
                      state.width <= kMaxSide && state.height <= kMaxSide;
    if (!sane) {
        KIV_LOG_ERROR("window: ignoring %s: no size between %dx%d and %dx%d", path.c_str(), kMinWidth, kMinHeight,
                      kMaxSide, kMaxSide);
        return std::nullopt;
    }
    return state;
}

bool WindowState::Save(const std::string& path) const {
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream file(temporary, std::ios::trunc);
        file << "width=" << width << "\nheight=" << height << "\nfullscreen=" << (fullscreen ? 1 : 0) << "\n";
        if (!file.flush()) {
            KIV_LOG_ERROR("window: cannot write %s", temporary.c_str());
            return false;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    if (failed) {
        KIV_LOG_ERROR("window: cannot replace %s: %s", path.c_str(), failed.message().c_str());
        // This call overwrites the error code, so the rename failure has to be logged first.
        std::filesystem::remove(temporary, failed);
        return false;
    }
    return true;
}

}  // namespace Engine
