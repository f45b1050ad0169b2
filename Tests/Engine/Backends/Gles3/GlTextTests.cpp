#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Backends/Gles3/GlText.h"
#include "Support/OffscreenGraphics.h"

namespace {

using Engine::GlText;
using Engine::TextAlignment;

// A text cache on a real GL context of SDL's offscreen driver; the tests skip without one.
class GlTextCache : public ::testing::Test {
protected:
    void SetUp() override {
        opened = Tests::OffscreenGraphics::Open(64, 64);
        if (!opened) GTEST_SKIP() << "no offscreen OpenGL ES 3 context on this machine (SDL offscreen driver/EGL)";
        text = std::make_unique<GlText>();
        if (!text->HasFont()) GTEST_SKIP() << "no font on this machine";
    }
    void TearDown() override { text.reset(); }

    GlText::Rendered Draw(const void* owner, const std::string& value, int32_t pixelSize = 40, bool bold = false) {
        return text->Get(owner, value, pixelSize, bold, 0, TextAlignment::CENTER);
    }

    Tests::OffscreenGraphics opened;
    std::unique_ptr<GlText> text;
};

TEST_F(GlTextCache, AChangedTextIsDrawnAgainInItsOwnTexture) {
    const int part = 0;
    const GlText::Rendered first = Draw(&part, "12");
    ASSERT_NE(first.texture, 0u);
    const GlText::Rendered again = Draw(&part, "12");
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_EQ(again.width, first.width);
    // A score grown past the length kept so far: drawn wider, into a texture of its own (one
    // that frames still queued for the rasteriser may sample is never written over).
    const GlText::Rendered longer = Draw(&part, "12 345 678 901 234 567 890 123 456 789 012 345 678");
    EXPECT_NE(longer.texture, 0u);
    EXPECT_GT(longer.width, first.width);
    EXPECT_EQ(Draw(&part, "12 345 678 901 234 567 890 123 456 789 012 345 678").texture, longer.texture);
}

TEST_F(GlTextCache, APartMadeWhereADestroyedOneWasDrawsItsOwnText) {
    // The cache cannot tell a new part at an old address from the old part changed: either way
    // what it draws must be the new part's text, size and weight, never the stored picture.
    const int place = 0, fresh = 0;
    const GlText::Rendered old = Draw(&place, "NEW BEST SCORE", 60, true);
    const GlText::Rendered reused = Draw(&place, "7", 30, false);
    const GlText::Rendered expected = Draw(&fresh, "7", 30, false);
    EXPECT_NE(reused.width, old.width);
    EXPECT_EQ(reused.width, expected.width);
    EXPECT_EQ(reused.height, expected.height);
}

TEST_F(GlTextCache, ManyPartsEachKeepTheirOwnTextPastTheRoomMadeUpFront) {
    // More parts than the cache makes room for, first drawn in an order unlike their addresses.
    constexpr int kParts = 600;
    std::vector<int> parts(kParts);
    auto value = [](int i) { return std::string(static_cast<std::size_t>(1 + i % 9), 'W') + std::to_string(i); };
    std::vector<GlText::Rendered> first(kParts);
    for (int k = 0; k < kParts; ++k) {
        const int i = (k * 337) % kParts;
        first[static_cast<std::size_t>(i)] = Draw(&parts[static_cast<std::size_t>(i)], value(i));
    }
    std::set<unsigned> textures;
    for (int i = 0; i < kParts; ++i) {
        const GlText::Rendered again = Draw(&parts[static_cast<std::size_t>(i)], value(i));
        EXPECT_EQ(again.texture, first[static_cast<std::size_t>(i)].texture) << i;
        EXPECT_EQ(again.width, first[static_cast<std::size_t>(i)].width) << i;
        textures.insert(again.texture);
    }
    EXPECT_EQ(textures.size(), static_cast<std::size_t>(kParts));
}

TEST_F(GlTextCache, EachSizeDrawsAsWhenItIsTheOnlyOne) {
    // Every size keeps its own font: going back to a size after others draws it as before, and
    // a line in a wide box has its ink inside the picture, away from the empty margin.
    const int part = 0, other = 0;
    const GlText::Rendered large = Draw(&part, "6629 gems", 85, true);
    Draw(&other, "6629 gems", 20, true);
    Draw(&other, "6629 gems", 33, false);
    const int again = 0;
    const GlText::Rendered largeAgain = Draw(&again, "6629 gems", 85, true);
    EXPECT_EQ(largeAgain.width, large.width);
    EXPECT_EQ(largeAgain.height, large.height);
    EXPECT_EQ(largeAgain.ink.left, large.ink.left);
    EXPECT_EQ(largeAgain.ink.top, large.ink.top);

    const GlText::Rendered wide = text->Get(&part, "42", 40, false, 400, TextAlignment::CENTER);
    EXPECT_EQ(wide.width, 400);
    EXPECT_FALSE(wide.ink.Empty());
    EXPECT_GT(wide.ink.left, 100);
    EXPECT_LT(wide.ink.right, 300);
    EXPECT_GE(wide.ink.bottom, 0);
    EXPECT_LE(wide.ink.top, wide.height);
}

}  // namespace
