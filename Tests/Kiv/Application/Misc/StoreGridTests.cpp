#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Kiv/Application/Misc/StoreGrid.h"

namespace {

using Kiv::Application::Misc::StoreGrid;

struct Laid {
    std::vector<Engine::Vec2> tiles;
    std::vector<Engine::Vec2> separators;
};

// Lays out categories of the given sizes as the store does: a separator before every
// category but the first.
Laid LayOut(float top, std::initializer_list<int> sizes) {
    StoreGrid grid(top);
    Laid laid;
    bool first = true;
    for (int size : sizes) {
        if (!first) laid.separators.push_back(grid.Separator());
        first = false;
        for (int i = 0; i < size; ++i) laid.tiles.push_back(grid.Tile());
        grid.EndCategory();
    }
    return laid;
}

}  // namespace

TEST(StoreGrid, TilesGoInRowsOfFourFromTheLeft) {
    const Laid laid = LayOut(2670.0f, {6});
    const Engine::Vec2 expected[] = {{-330, 2670}, {-110, 2670}, {110, 2670}, {330, 2670}, {-330, 2390}, {-110, 2390}};
    ASSERT_EQ(laid.tiles.size(), 6u);
    for (size_t i = 0; i < laid.tiles.size(); ++i) EXPECT_EQ(laid.tiles[i], expected[i]) << "tile " << i;
}

TEST(StoreGrid, ASeparatorFollowsTheLastRowOfItsCategory) {
    // A full last row and a short one both put the separator a row below the last tiles, and
    // the next category's first row a separator below that.
    struct Case { int size; float lastRow; float separator; float nextRow; } cases[] = {
        {4, 570.0f, 290.0f, 90.0f}, {8, 290.0f, 10.0f, -190.0f}, {5, 290.0f, 10.0f, -190.0f}, {2, 570.0f, 290.0f, 90.0f}};
    for (const Case& c : cases) {
        const Laid laid = LayOut(570.0f, {c.size, 1});
        ASSERT_EQ(laid.separators.size(), 1u);
        EXPECT_EQ(laid.tiles[static_cast<size_t>(c.size) - 1].y, c.lastRow) << c.size;
        EXPECT_EQ(laid.separators[0], Engine::Vec2(0.0f, c.separator)) << c.size;
        EXPECT_EQ(laid.tiles.back(), Engine::Vec2(-330.0f, c.nextRow)) << c.size;
    }
}

TEST(StoreGrid, NoSeparatorOverlapsATile) {
    // The shipped ball tab: 34 currency, 10 flag, 10 special, 12 challenge balls.
    const Laid laid = LayOut(2670.0f, {34, 10, 10, 12});
    for (const Engine::Vec2& separator : laid.separators)
        for (const Engine::Vec2& tile : laid.tiles)
            EXPECT_GE(std::abs(tile.y - separator.y), StoreGrid::kSeparatorStep) << "separator at " << separator.y;
}
