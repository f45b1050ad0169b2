#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// A texture loaded from the resources by name ("Balls/3", "Plates/2026", "UI/panel").
/// The renderer uploads it on first use; headless runs keep only the name and size.
struct Texture {
    std::string name;
    /// The PNG file it is read from.
    std::string path;
    int32_t width = 0;
    int32_t height = 0;
    /// The renderer's own handle; 0 until uploaded.
    uint32_t rendererId = 0;
};

}  // namespace Engine
