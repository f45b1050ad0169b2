/*
 * Checks the fixed first 24 bytes of a PNG and takes the picture's size from them.
 */
#include "Engine/Render/PngInfo.h"

#include <cstring>

namespace Engine::PngInfo {

bool ReadSize(const uint8_t* data, std::size_t size, int32_t& width, int32_t& height, std::string& error) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length test comes first, so the compares and the reads up to byte 23 stay inside the
    // buffer.
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) {
        error = "not a PNG file";
        return false;
    }
    auto big = [&](std::size_t at) {
        // Big-endian: bytes 0, 0, 4, 56 give 4 * 256 + 56 = 1080. A set top bit comes out negative
        // and is refused below.
        return static_cast<int32_t>(static_cast<uint32_t>(data[at]) << 24 | static_cast<uint32_t>(data[at + 1]) << 16 |
                                    static_cast<uint32_t>(data[at + 2]) << 8 | data[at + 3]);
    };
    width = big(16);
    height = big(20);
    if (width <= 0 || height <= 0) {
        error = "the PNG header gives an empty picture";
        return false;
    }
    return true;
}

}  // namespace Engine::PngInfo
