/*
 * Checks how UiLayout::Place turns a scene object and a canvas into a size, a pivot and a matrix
 * from local to canvas units. The cases build small trees of rectangles, place one object and
 * compare points carried through the matrix with positions worked out by hand. Canvas y grows
 * upwards, and a placement is read only after Place has returned true.
 */
#include <gtest/gtest.h>

#include "Engine/Render/RectTransform.h"
#include "Engine/Render/UiLayout.h"
#include "Engine/Scene/Scene.h"

namespace {

using namespace Engine;

// The w of 1 lets the matrix's translation apply. For a rectangle, local (0, 0) is its lower-left
// corner, not its pivot.
Vec2 CanvasPoint(const UiPlacement& placed, Vec2 local) { return Vec2(placed.toCanvas * Vec4(local, 0.0f, 1.0f)); }

// The size is added to the span between the anchors, so it is the full size only where both
// anchors coincide. The position is the pivot's offset from the anchors, and a null parent sets
// the rectangle directly on the canvas.
RectTransform* AddRect(Scene& scene, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    GameObject* object = scene.CreateObject("rect", parent);
    auto* rect = object->Add<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->anchoredPosition = Vec3(position, 0.0f);
    rect->sizeDelta = size;
    return rect;
}

TEST(UiLayout, AnchorsPivotsAndSizesPlaceRectanglesOnTheCanvas) {
    Scene scene;
    const Canvas canvas = Canvas::ForPixels(Vec2(1080, 1920));
    // Stretched over the canvas with a 100-unit margin all round.
    RectTransform* panel = AddRect(scene, nullptr, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(-200, -200));
    // Pinned to the panel's top-right corner, hanging down-left from its pivot there.
    RectTransform* badge = AddRect(scene, panel->gameObject, Vec2(1), Vec2(1), Vec2(1), Vec2(-10, -20), Vec2(50, 60));
    UiPlacement placed;
    ASSERT_TRUE(UiLayout::Place(*panel->gameObject, canvas, placed));
    // The anchors span 1080 x 1920, and the delta of -200 takes 100 off each side.
    EXPECT_EQ(placed.size, Vec2(880, 1720));
    EXPECT_EQ(CanvasPoint(placed, Vec2(0)), Vec2(100, 100));
    ASSERT_TRUE(UiLayout::Place(*badge->gameObject, canvas, placed));
    EXPECT_EQ(placed.size, Vec2(50, 60));
    // The panel's top-right corner is (980, 1820). Less the offset and the badge's size, the
    // lower-left corner is (920, 1740), so the badge covers x from 920 to 970.
    EXPECT_EQ(CanvasPoint(placed, Vec2(0)), Vec2(980 - 10 - 50, 1820 - 20 - 60));
    EXPECT_TRUE(placed.Contains(Vec2(940, 1760)));
    EXPECT_FALSE(placed.Contains(Vec2(975, 1760)));
}

TEST(UiLayout, ScaleAndRotationTurnAboutThePivot) {
    Scene scene;
    const Canvas canvas = Canvas::ForPixels(Vec2(1080, 1920));
    RectTransform* rect = AddRect(scene, nullptr, Vec2(0), Vec2(0), Vec2(0.5f), Vec2(500, 500), Vec2(100, 50));
    rect->gameObject->localScale = Vec3(2.0f);
    rect->gameObject->localRotation = Vec3(0, 0, 90);  // counter-clockwise
    UiPlacement placed;
    ASSERT_TRUE(UiLayout::Place(*rect->gameObject, canvas, placed));
    // The pivot is the fixed point, so neither the scale nor the turn may move it.
    EXPECT_EQ(CanvasPoint(placed, placed.pivot), Vec2(500, 500));
    // The right edge's middle (100, 25) turns to point up: 2 x 50 above the pivot.
    const Vec2 turned = CanvasPoint(placed, Vec2(100, 25));
    EXPECT_NEAR(turned.x, 500.0f, 1e-3f);
    EXPECT_NEAR(turned.y, 600.0f, 1e-3f);
    EXPECT_TRUE(placed.Contains(Vec2(540, 590)));   // inside the turned, scaled box (100 x 200)
    EXPECT_FALSE(placed.Contains(Vec2(590, 540)));  // would be inside if it had not turned
}

TEST(UiLayout, ObjectsWithoutARectangleHangFromTheirParentsPivot) {
    Scene scene;
    const Canvas canvas = Canvas::ForPixels(Vec2(1080, 1920));
    RectTransform* tile = AddRect(scene, nullptr, Vec2(0), Vec2(0), Vec2(0), Vec2(100, 200), Vec2(300, 300));
    // Moving the pivot to the middle and the position to (250, 350) leaves the tile's area where
    // it was. Only the pivot differs, so the model's expected (260, 370) cannot come from the
    // corner, which would give (110, 220).
    tile->pivot = Vec2(0.5f);
    tile->anchoredPosition = Vec3(250, 350, 0);
    GameObject* model = scene.CreateObject("model", tile->gameObject);
    model->localPosition = Vec3(10, 20, 0);
    UiPlacement placed;
    ASSERT_TRUE(UiLayout::Place(*model, canvas, placed));
    EXPECT_EQ(CanvasPoint(placed, Vec2(0)), Vec2(260, 370));
    // Neither this object nor a parent has a rectangle, so there is nothing to place it against.
    EXPECT_FALSE(UiLayout::Place(*scene.CreateObject("world"), canvas, placed));
}

}  // namespace
