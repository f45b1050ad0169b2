#include "Engine/Render/PngInfo.h"

#include <cstring>
#include <fstream>

namespace Engine::PngInfo {

bool ReadSize(const std::string& path, int32_t& width, int32_t& height, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    unsigned char header[24];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) {
        error = "file too short for a PNG header";
        return false;
    }
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        error = "not a PNG file";
        return false;
    }
    auto big = [&](int at) {
        return static_cast<int32_t>(static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
                                    static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3]);
    };
    width = big(16);
    height = big(20);
    if (width <= 0 || height <= 0) {
        error = "PNG header gives an empty picture";
        return false;
    }
    return true;
}

}  // namespace Engine::PngInfo
