/*
 * Rasterises a colour function into RGBA bytes and writes them out as a PNG. Painting samples the
 * function sixteen times per pixel and overwrites the whole buffer, which saving then hands to
 * stb_image_write unchanged.
 */
#include "Tools/Picture.h"

#include <cstdio>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Tools {

void Picture::Paint(const std::function<Colour(float u, float v)>& shade) {
    constexpr int kSamples = 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Average premultiplied samples so transparent edges keep their colour.
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(width);
                    // Rows are stored from the top while v grows upwards, hence the flip: row 0
                    // gets v just under 1.
                    const float v = 1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(height);
                    const Colour c = shade(u, v);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            uint8_t* out = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            const float n = kSamples * kSamples;
            auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
            // Dividing by the summed alpha undoes the premultiplying; a fully clear pixel becomes
            // black with zero alpha instead of dividing by zero. With 8 of 16 samples opaque
            // white, the colour stays 255 and alpha is 128.
            out[0] = byte(a > 0 ? r / a : 0);
            out[1] = byte(a > 0 ? g / a : 0);
            out[2] = byte(a > 0 ? b / a : 0);
            out[3] = byte(a / n);
        }
    }
}

bool Picture::SavePng(const std::string& path) const {
    if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        std::fprintf(stderr, "stairfall_assets: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace Tools
