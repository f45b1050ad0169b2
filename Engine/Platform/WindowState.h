#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

/// The window's size (screen coordinates, as last seen outside fullscreen) and whether it
/// filled the screen, kept from one start to the next.
struct WindowState {
    static constexpr int32_t kMinWidth = 180;
    static constexpr int32_t kMinHeight = 180;
    static constexpr int32_t kMaxSide = 16384;

    int32_t width = 540;
    int32_t height = 960;
    bool fullscreen = false;

    bool operator==(const WindowState&) const = default;

    /// Reads `path` ("width=540", "height=960", "fullscreen=0" lines). None when the file is
    /// absent; a file that does not read as a sane state is reported and gives none, so the
    /// window opens at its default size.
    static std::optional<WindowState> Load(const std::string& path);
    /// Writes the state to `path` through a temporary file, so a crash never leaves half a
    /// file; false (reported) when the folder cannot be written.
    bool Save(const std::string& path) const;
};

}  // namespace Engine
