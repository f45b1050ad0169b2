#pragma once

#include <cstdint>

namespace Engine {

/// The texels of a picture with any ink, in GL's texel coordinates (row 0 at the bottom), from
/// left/bottom up to but not including right/top; all 0 when nothing shows.
struct TextInk {
    int32_t left = 0, bottom = 0, right = 0, top = 0;

    bool Empty() const { return left >= right || bottom >= top; }
    /// Of RGBA bytes stored top row first, `pitch` bytes a row: the texels whose alpha is not 0.
    static TextInk Of(const uint8_t* rgba, int32_t width, int32_t height, int32_t pitch);
};

}  // namespace Engine
