#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Render/TextFit.h"

namespace {

// A monospaced font: each letter (a UTF-8 code point) 0.6 of the size wide, lines 1.2 high.
int32_t Letters(std::string_view text) {
    return static_cast<int32_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
const Engine::FontMetrics kMono{[](std::string_view text, int32_t size) { return Letters(text) * size * 6 / 10; },
                                [](int32_t size) { return size * 12 / 10; }};

int32_t WidestWord(std::string_view text, int32_t size) {
    int32_t widest = 0;
    for (std::size_t at = 0, end; at <= text.size(); at = end + 1) {
        end = std::min(text.find(' ', at), text.size());
        widest = std::max(widest, kMono.width(text.substr(at, end - at), size));
    }
    return widest;
}

}  // namespace

TEST(TextFit, ALabelShrinksBeforeAWordWouldBreakOrALineWouldSpill) {
    struct Case {
        const char* text;
        int32_t width, height, size;
    } cases[] = {
        {"SETTINGS", 400, 100, 50},            // fits as it is
        {"EINSTELLUNGEN", 360, 100, 45},       // 13 letters: 0.6 x 13 x 47 = 366 is one step too big
        {"БЕСКОНЕЧНЫЙ", 300, 100, 45},         // 11 Cyrillic letters, counted as letters, not bytes
        {"ZIEHEN ZUM LENKEN", 400, 70, 39},    // two lines would spill: one line of 17 letters
        {"ZIEHEN ZUM LENKEN", 400, 200, 50},   // two lines fit: it wraps between words instead
        {"A\nB\nC", 400, 150, 41},             // three paragraphs in 150: lines of 1.2 x 41
    };
    for (const Case& c : cases) {
        const int32_t size = Engine::FitTextSize(kMono, c.text, 50, c.width, c.height);
        EXPECT_EQ(size, c.size) << c.text;
        EXPECT_LE(WidestWord(c.text, size), c.width) << c.text;
    }
}

TEST(TextFit, StopsAtHalfTheSizeAndLeavesOpenBoundsAlone) {
    EXPECT_EQ(Engine::FitTextSize(kMono, "SUPERCALIFRAGILISTIC", 60, 40, 0), 30);
    EXPECT_EQ(Engine::FitTextSize(kMono, "A RATHER LONG LINE OF WORDS", 60, 0, 0), 60);
    EXPECT_EQ(Engine::FitTextSize(kMono, "", 60, 40, 10), 30) << "not even one line fits 10 pixels";
}
