#include <gtest/gtest.h>

#include "Engine/Input/Letterbox.h"

namespace {

using Engine::Letterbox;
using Engine::Vec2;

TEST(Letterbox, KeepsTheGameAreaAtNineBySixteenInAnyDrawable) {
    struct Case {
        Vec2 drawable, origin, size;
    } cases[] = {
        {{1080, 1920}, {0, 0}, {1080, 1920}},   // exactly the game's shape: no bars
        {{1000, 500}, {359, 0}, {281, 500}},    // wider: bars left and right (281.25 rounds down)
        {{400, 1000}, {0, 144}, {400, 711}},    // taller: bars above and below (711.1)
        {{3840, 2160}, {1312, 0}, {1215, 2160}},  // a 4K desktop in fullscreen, whole pixels
        {{1001, 1}, {500, 0}, {1, 1}},          // a sliver never gets an area larger than itself
        {{0, 0}, {0, 0}, {0, 0}},               // minimised
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.drawable);
        EXPECT_EQ(box.origin, c.origin) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(box.size, c.size) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(box.BottomInset() + box.size.y + box.origin.y, c.drawable.y);
    }
}

// A pointer at each corner of the window lands in the bars (outside the game's area) and one at
// each corner of the area lands on the area's own corners.
TEST(Letterbox, MapsPointersAtEveryCornerOfWideAndTallWindows) {
    struct Case {
        Vec2 drawable, point, game;
    } cases[] = {
        {{1000, 500}, {0, 0}, {-359, 0}},
        {{1000, 500}, {1000, 0}, {641, 0}},
        {{1000, 500}, {0, 500}, {-359, 500}},
        {{1000, 500}, {1000, 500}, {641, 500}},
        {{1000, 500}, {359, 0}, {0, 0}},
        {{1000, 500}, {640, 500}, {281, 500}},
        {{400, 1000}, {0, 0}, {0, -144}},
        {{400, 1000}, {400, 0}, {400, -144}},
        {{400, 1000}, {0, 1000}, {0, 856}},
        {{400, 1000}, {400, 1000}, {400, 856}},
        {{400, 1000}, {0, 144}, {0, 0}},
        {{400, 1000}, {400, 855}, {400, 711}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letterbox::Fit(c.drawable).ToGame(c.point), c.game)
            << c.drawable.x << "x" << c.drawable.y << " at " << c.point.x << "," << c.point.y;
    }
}

}  // namespace
