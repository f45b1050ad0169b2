#include "Engine/Render/TextFit.h"

#include <algorithm>

namespace Engine {

namespace {

// Whether every word fits the width, and how many lines greedy wrapping makes; words are
// separated by spaces, paragraphs by line breaks.
bool Wrap(const FontMetrics& font, std::string_view text, int32_t size, int32_t wrapWidth, int32_t& lines) {
    const int32_t space = font.width(" ", size);
    lines = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, end - start);
        start = end + 1;
        ++lines;
        int32_t lineWidth = -1;
        for (std::size_t at = 0; at <= paragraph.size();) {
            const std::size_t stop = std::min(paragraph.find(' ', at), paragraph.size());
            const std::string_view word = paragraph.substr(at, stop - at);
            at = stop + 1;
            if (word.empty()) continue;
            const int32_t width = font.width(word, size);
            if (wrapWidth > 0 && width > wrapWidth) return false;
            if (lineWidth < 0) {
                lineWidth = width;
            } else if (wrapWidth > 0 && lineWidth + space + width > wrapWidth) {
                ++lines;
                lineWidth = width;
            } else {
                lineWidth += space + width;
            }
        }
    }
    return true;
}

}  // namespace

int32_t FitTextSize(const FontMetrics& font, std::string_view text, int32_t pixelSize, int32_t wrapWidth,
                    int32_t maxHeight) {
    const int32_t smallest = std::max(4, pixelSize / 2);
    for (int32_t size = pixelSize;; size = std::max(smallest, size - std::max(1, size / 16))) {
        int32_t lines = 0;
        const bool wordsFit = Wrap(font, text, size, wrapWidth, lines);
        if (wordsFit && (maxHeight <= 0 || lines * font.lineSkip(size) <= maxHeight)) return size;
        // Steps of about 6 %: fine enough that a label loses no more than it must.
        if (size == smallest) return size;
    }
}

}  // namespace Engine
