#pragma once

#include <cstdint>
#include <string>

namespace Engine::PngInfo {

/// Reads the width and height from a PNG file's header without decoding it; false (with the
/// reason in `error`) when the file is missing or is no PNG.
bool ReadSize(const std::string& path, int32_t& width, int32_t& height, std::string& error);

}  // namespace Engine::PngInfo
