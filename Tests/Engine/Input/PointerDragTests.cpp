/*
 * Checks how a press is shared between a button and the draggable list that holds it. Presses go
 * in through PointerRouter as window pixels, and the tile and the list append what they hear to
 * one shared log, so each test compares both the entries and their order. A press starts as the
 * tile's; once the pointer has moved far enough the tile is released and the list takes over until
 * the pointer lifts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/DragReceiver.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/Input/UIButton.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Scene/Scene.h"

namespace {

using namespace Engine;
using Log = std::vector<std::string>;

class Tile : public Behaviour, public PointerReceiver {
public:
    explicit Tile(Log& log) : log(log) {}
    void OnPointerDown(const PointerEvent&) override { log.push_back("tile.down"); }
    void OnPointerUp(const PointerEvent&) override { log.push_back("tile.up"); }
    void OnPointerClick(const PointerEvent&) override { log.push_back("tile.click"); }

private:
    Log& log;
};

class List : public Behaviour, public DragReceiver {
public:
    explicit List(Log& log) : log(log) {}
    void OnDragBegin(const PointerEvent& e) override { log.push_back("list.begin " + Y(e)); }
    void OnDrag(const PointerEvent& e) override { log.push_back("list.drag " + Y(e)); }
    void OnDragEnd(const PointerEvent& e) override { log.push_back("list.end " + Y(e)); }
    void OnWheel(float notches) override { log.push_back("list.wheel " + std::to_string(int(notches))); }

private:
    // Cut to a whole number so that entries compare as exact text; the y is in canvas units, which
    // grow upwards.
    static std::string Y(const PointerEvent& e) { return std::to_string(int(e.canvas.y)); }
    Log& log;
};

// A list window (a drag receiver with a hit area) holding one tile button, on a 1080 x 1920
// pixel window so pixels and canvas units agree (y flipped).
class PointerDrag : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = scene.CreateObject("Canvas");
        auto* rect = canvas->Add<RectTransform>();
        rect->anchorMin = Vec2(0.0f);
        rect->anchorMax = Vec2(1.0f);
        rect->sizeDelta = Vec2(0.0f);
        GameObject* window = Box("window", canvas, 0, 0, 1080, 1500);
        // The image gives the window a surface to hit, so a press beside the tile still finds the
        // list.
        window->Add<Image>()->raycastTarget = true;
        window->Add<List>(log);
        GameObject* tile = Box("tile", window, 100, 100, 200, 250);
        tile->Add<UIButton>();
        tile->Add<Tile>(log);
        router.SetCanvas(Canvas::ForPixels(Vec2(1080.0f, 1920.0f)));
    }

    GameObject* Box(const char* name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* object = scene.CreateObject(name, parent);
        auto* rect = object->Add<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0.0f);
        rect->anchoredPosition = Vec3(x, y, 0.0f);
        rect->sizeDelta = Vec2(w, h);
        return object;
    }

    static Vec2 Px(float x, float y) { return Vec2(x, 1920.0f - y); }

    Scene scene;
    Log log;
    // Must stay below scene: members are built in declaration order and the router is given the
    // scene.
    PointerRouter router{scene};
};

TEST_F(PointerDrag, AMoveWithinTheThresholdStillClicksTheTile) {
    router.Down(Px(200, 200), true);
    // One unit short of the threshold, so the press stays a tap and the list hears nothing.
    router.Move(Px(200, 200 + PointerRouter::kDragThreshold - 1.0f), true);
    router.Up(Px(200, 200 + PointerRouter::kDragThreshold - 1.0f), true);
    EXPECT_EQ(log, (Log{"tile.down", "tile.up", "tile.click"}));
}

TEST_F(PointerDrag, ALongerMoveDragsTheListAndTheTileNeverClicks) {
    router.Down(Px(200, 200), true);
    router.Move(Px(200, 260), true);
    router.Move(Px(200, 320), true);
    // Released back over the tile: still a drag, not a tap.
    router.Up(Px(200, 200), true);
    // The tile gets its up before the drag begins, so its down is always paired, but no click
    // follows. The begin entry carries the press point, 200, and the first move then arrives as a
    // drag to 260.
    EXPECT_EQ(log, (Log{"tile.down", "tile.up", "list.begin 200", "list.drag 260", "list.drag 320", "list.end 200"}));
    log.clear();
    router.Down(Px(200, 200), true);
    router.Up(Px(200, 200), true);
    EXPECT_EQ(log, (Log{"tile.down", "tile.up", "tile.click"})) << "the next press is a plain tap again";
}

TEST_F(PointerDrag, APressBetweenTilesDragsTheListToo) {
    // The tile covers x 100 to 300 and y 100 to 350, so this point is on the window alone and no
    // tile entry appears.
    router.Down(Px(700, 900), true);
    router.Move(Px(700, 800), true);
    router.Up(Px(700, 800), true);
    EXPECT_EQ(log, (Log{"list.begin 900", "list.drag 800", "list.end 800"}));
}

TEST_F(PointerDrag, TheWheelReachesTheListUnderThePointerOnly) {
    router.Wheel(Px(200, 200), 2.0f);   // over a tile inside the list
    router.Wheel(Px(500, 1800), 1.0f);  // above the list's window
    EXPECT_EQ(log, (Log{"list.wheel 2"}));
}

}  // namespace
