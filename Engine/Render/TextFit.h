#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {

/// How a font measures at a pixel size: the width of a run of text, and the height of a line.
struct FontMetrics {
    std::function<int32_t(std::string_view text, int32_t pixelSize)> width;
    std::function<int32_t(int32_t pixelSize)> lineSkip;
};

/// The largest pixel size, from `pixelSize` down to half of it, at which `text` fits a box of
/// `wrapWidth` by `maxHeight` pixels with lines broken only between words: no single word wider
/// than the box, and the lines that greedy wrapping makes no taller than it. 0 for either
/// bound leaves it open. When even half the size does not fit, half the size.
int32_t FitTextSize(const FontMetrics& font, std::string_view text, int32_t pixelSize, int32_t wrapWidth,
                    int32_t maxHeight);

}  // namespace Engine
