#pragma once

#include <cstdint>
#include <string>

namespace Engine::PngWriter {

/// Writes RGBA rows (top row first) as a PNG file; false when it cannot be written.
bool Write(const std::string& path, const uint8_t* rgba, int width, int height);

}  // namespace Engine::PngWriter
