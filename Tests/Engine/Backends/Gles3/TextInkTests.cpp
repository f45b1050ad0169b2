#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Backends/Gles3/TextInk.h"

namespace {

using Engine::TextInk;

// A picture from rows of characters, top row first: '#' has ink, '.' is transparent; each row
// is padded to `pitch` bytes as a renderer's surfaces are.
std::vector<uint8_t> Picture(const std::vector<std::string>& rows, int pitch) {
    std::vector<uint8_t> bytes(rows.size() * static_cast<std::size_t>(pitch), 0xEE);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            uint8_t* texel = &bytes[y * static_cast<std::size_t>(pitch) + x * 4];
            texel[0] = texel[1] = texel[2] = 255;  // white, as texts are rendered
            texel[3] = rows[y][x] == '#' ? 1 : 0;
        }
    return bytes;
}

TEST(TextInk, BoundsInGlRowsFromTheBottom) {
    struct Case {
        std::vector<std::string> rows;
        TextInk ink;
    } cases[] = {
        {{"....", "....", "...."}, {0, 0, 0, 0}},
        {{"#...", "....", "...."}, {0, 2, 1, 3}},  // the top row is GL's last
        {{"....", "....", "...#"}, {3, 0, 4, 1}},
        {{"....", ".#..", "..#.", "...."}, {1, 1, 3, 3}},
        {{"####", "####"}, {0, 0, 4, 2}},
    };
    for (const Case& c : cases) {
        const int width = static_cast<int>(c.rows.front().size()), height = static_cast<int>(c.rows.size());
        const int pitch = width * 4 + 8;  // the padding holds no alpha to find
        const std::vector<uint8_t> bytes = Picture(c.rows, pitch);
        const TextInk found = TextInk::Of(bytes.data(), width, height, pitch);
        EXPECT_EQ(found.left, c.ink.left) << c.rows[0];
        EXPECT_EQ(found.bottom, c.ink.bottom) << c.rows[0];
        EXPECT_EQ(found.right, c.ink.right) << c.rows[0];
        EXPECT_EQ(found.top, c.ink.top) << c.rows[0];
        EXPECT_EQ(found.Empty(), c.ink.right == 0) << c.rows[0];
    }
}

}  // namespace
