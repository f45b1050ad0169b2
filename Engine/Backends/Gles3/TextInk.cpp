/*
 * Scans a picture's alpha bytes for the smallest box around its ink, then flips that box to
 * bottom-up rows.
 */
#include "Engine/Backends/Gles3/TextInk.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

TextInk TextInk::Of(const uint8_t* rgba, int32_t width, int32_t height, int32_t pitch) {
    int32_t left = width, right = 0, top = height, bottom = 0;  // rows from the top while searching
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int32_t x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    // With height 10 and ink in rows 2 to 4, the search ends at top 2, bottom 5, returned as
    // bottom 5, top 8.
    return {left, height - bottom, right, height - top};
}

}  // namespace Engine
