#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine::PngInfo {

/// Reads the width and height from a PNG file's header without decoding the picture; false
/// (with the reason in `error`) when the bytes are no PNG.
bool ReadSize(const uint8_t* data, std::size_t size, int32_t& width, int32_t& height, std::string& error);

}  // namespace Engine::PngInfo
