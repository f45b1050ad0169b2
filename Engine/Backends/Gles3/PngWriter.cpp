/*
 * Encodes tightly packed 8-bit RGBA rows into a PNG file with a file-local copy of
 * stb_image_write.
 */
#include "Engine/Backends/Gles3/PngWriter.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine::PngWriter {

bool Write(const std::string& path, const uint8_t* rgba, int width, int height) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

}  // namespace Engine::PngWriter
