/*
 * Renders small scenes without a display and checks single pixels of the result. The fixture opens
 * a window and renderer, and its helpers add cameras, canvases and pictures to one shared scene. A
 * test builds its objects, calls Draw, and then reads colours from the frame that Draw fetched;
 * nothing may be read before that. Meshes are placed by world position and read by window pixel,
 * while UI is placed in design units and may be read at the same canvas point.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>


#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Backends/Gles3/PngWriter.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/QuadField.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/UIText.h"
#include "Engine/Scene/Scene.h"
#include "Support/OffscreenGraphics.h"

namespace {

using namespace Engine;

// Holds the three colour channels of a frame pixel as 0 to 255; the frame's fourth byte is not
// kept.
struct Pixel {
    int r, g, b;
};

using Tests::LeakCheckOff;

// Draws scenes through the real window and renderer with SDL's offscreen driver (EGL, no
// display server), at a quarter of the portrait design size.
class OffscreenRender : public ::testing::Test {
protected:
    // 1080 / 4 = 270 and 1920 / 4 = 480, so four design units make one pixel.
    static constexpr int kWidth = 270, kHeight = 480;

    void SetUp() override {
        Tests::OffscreenGraphics opened = Tests::OffscreenGraphics::Open(kWidth, kHeight);
        // Skipping returns from SetUp at once and leaves the pointers null and the folder path
        // empty. TearDown still runs and has to cope with that.
        if (!opened) GTEST_SKIP() << "no offscreen OpenGL ES 3 context on this machine (SDL offscreen driver/EGL)";
        window = std::move(opened.window);
        graphics = std::move(opened.graphics);
        // The process id keeps test programs running at the same time out of each other's folders.
        folder = std::filesystem::temp_directory_path() / ("stairfall-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Test");
        resources = std::make_unique<Resources>(folder);
        assets = std::make_unique<AssetRegistry>(*resources);
    }

    void TearDown() override {
        // The renderer goes first, while the window it draws to still exists.
        graphics.reset();
        window.reset();
        // The path is empty when SetUp skipped, and then there is nothing to remove.
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // A solid-colour picture saved into the test's resource folder as "Test/<name>".
    const Texture* SolidTexture(const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> rgba(8 * 8 * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = r;
            rgba[i + 1] = g;
            rgba[i + 2] = b;
            rgba[i + 3] = 255;
        }
        EXPECT_TRUE(PngWriter::Write((folder / "Test" / (name + ".png")).string(), rgba.data(), 8, 8));
        // The lookup comes after the write, since the registry can only load a file that is
        // already there.
        return assets->GetTexture("Test/" + name);
    }

    // The camera keeps its default place and direction; the tests put meshes at positive z to have
    // them in view.
    Camera* AddCamera(Rgba background) {
        GameObject* object = scene.CreateObject("Camera");
        auto* camera = object->Add<Camera>();
        camera->backgroundColor = background;
        return camera;
    }

    GameObject* AddCanvas() {
        GameObject* canvas = scene.CreateObject("Canvas");
        auto* rect = canvas->Add<RectTransform>();
        // Anchors from 0 to 1 with no extra size stretch the rectangle over the whole of its
        // parent area.
        rect->anchorMin = Vec2(0.0f);
        rect->anchorMax = Vec2(1.0f);
        rect->sizeDelta = Vec2(0.0f);
        return canvas;
    }

    // A UI object centred at canvas point `centre` (design units) with its size.
    GameObject* AddRect(GameObject* parent, Vec2 centre, Vec2 size) {
        GameObject* object = scene.CreateObject("Rect", parent);
        auto* rect = object->Add<RectTransform>();
        // With both anchors at the lower-left corner the position counts from there, so (540, 960)
        // is the middle of the canvas.
        rect->anchorMin = rect->anchorMax = Vec2(0.0f);
        rect->anchoredPosition = Vec3(centre, 0.0f);
        rect->sizeDelta = size;
        return object;
    }

    void Draw() {
        {
            // Lives just for this inner block, so the leak check is off during the draw call and
            // back on for the read.
            [[maybe_unused]] LeakCheckOff driver;
            graphics->Draw(scene);
        }
        // The pointer is borrowed from the renderer and never freed here. ReadFrame also fills in
        // the size that At needs to find a row.
        frame = graphics->ReadFrame(width, height);
        // A failed assertion in this helper returns from Draw only; the calling test goes on.
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);
    }

    // The pixel at window pixel (x, y) from the top-left.
    Pixel At(int x, int y) const {
        // Four bytes per pixel, row after row from the top: (135, 240) starts at (240 * 270 + 135)
        // * 4 = 259740. Nothing checks the range, so x and y must lie inside the frame.
        const uint8_t* p = frame + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return Pixel{p[0], p[1], p[2]};
    }
    // The pixel under a canvas point (1080 x 1920 design units, y up).
    Pixel AtCanvas(float x, float y) const {
        // Scales to pixels and turns y over: (540, 960) becomes pixel (135, 240). A y of 0 would
        // give row 480, one past the last, so y must be above 0 and x below 1080.
        return At(static_cast<int>(x / 1080.0f * kWidth), static_cast<int>((1920.0f - y) / 1920.0f * kHeight));
    }

    // Members are destroyed in reverse order, so the window outlives the renderer and the
    // resources outlive the registry built on them.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Gles3Graphics> graphics;
    std::filesystem::path folder;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<AssetRegistry> assets;
    Scene scene;
    const uint8_t* frame = nullptr;
    int32_t width = 0, height = 0;
};

// Compares each channel on its own, so one failure can report all three. A tolerance of 0 demands
// the exact colour.
void ExpectNear(const Pixel& actual, const Pixel& expected, int tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

TEST_F(OffscreenRender, ClearsToTheCameraBackgroundAndDrawsTexturedMeshes) {
    AddCamera(Rgba255(40, 80, 160));
    // An unlit box straight ahead fills the middle of the view with its texture's colour.
    GameObject* box = scene.CreateObject("Box");
    box->localPosition = Vec3(0.0f, 0.0f, 5.0f);
    auto* mesh = box->Add<MeshRenderer>(MeshKind::BOX);
    mesh->material.mainTexture = SolidTexture("red", 200, 30, 30);
    // Unlit, so the texture's colour should reach the frame without any shading to allow for.
    mesh->material.unlit = true;
    Draw();
    ExpectNear(At(0, 0), {40, 80, 160}, 1, "top-left corner: clear colour");
    ExpectNear(At(kWidth - 1, kHeight - 1), {40, 80, 160}, 1, "bottom-right corner: clear colour");
    ExpectNear(At(kWidth / 2, kHeight / 2), {200, 30, 30}, 2, "centre: the box's texture");
}

// A colour with alpha 0 hides a plain mesh; an opaque material shows its colour all the same.
TEST_F(OffscreenRender, OpaqueMaterialsIgnoreTheirColoursAlpha) {
    AddCamera(Rgba255(0, 0, 0));
    for (const bool opaque : {false, true}) {
        GameObject* box = scene.CreateObject("Box");
        // The see-through box goes left of the centre and the opaque one right, matching the two
        // pixels read below.
        box->localPosition = Vec3(opaque ? 1.0f : -1.0f, 0.0f, 5.0f);
        box->localScale = Vec3(1.5f);
        auto* mesh = box->Add<MeshRenderer>(MeshKind::BOX);
        mesh->material.unlit = true;
        mesh->material.color = Rgba255(30, 200, 60);
        // Rgba255 is given only three channels here, so the alpha is set separately afterwards.
        mesh->material.color.a = 0.0f;
        mesh->material.opaque = opaque;
    }
    Draw();
    ExpectNear(At(kWidth / 2 - 20, kHeight / 2), {0, 0, 0}, 0, "transparent box: nothing drawn");
    ExpectNear(At(kWidth / 2 + 20, kHeight / 2), {30, 200, 60}, 2, "opaque box: its colour");
}

TEST_F(OffscreenRender, ObjectsPastTheFogEndTakeTheFogColour) {
    AddCamera(Rgba255(0, 0, 0));
    auto* settings = scene.CreateObject("Lighting")->Add<RenderSettings>();
    settings->fogColor = Rgba255(10, 220, 90);
    settings->fogStart = 1.0f;
    settings->fogEnd = 10.0f;
    GameObject* far = scene.CreateObject("Far");
    // The centre is at depth 30, three times the distance at which the fog ends.
    far->localPosition = Vec3(0.0f, 0.0f, 30.0f);
    far->localScale = Vec3(20.0f);
    far->Add<MeshRenderer>(MeshKind::BOX)->material.unlit = true;
    Draw();
    // A mesh with default colour draws white when unlit, as the sphere in the next test does, so
    // this green can only come from the fog.
    ExpectNear(At(kWidth / 2, kHeight / 2), {10, 220, 90}, 2, "fully fogged box");
}

TEST_F(OffscreenRender, BackFacesAreCulledAndFrontFacesDrawn) {
    // Inside a big box the camera sees only back faces: nothing is drawn over the clear colour.
    AddCamera(Rgba255(0, 0, 0));
    GameObject* room = scene.CreateObject("Room");
    // The room is centred on the origin, where the camera is, so its walls surround the view.
    room->localScale = Vec3(10.0f);
    room->Add<MeshRenderer>(MeshKind::BOX)->material.unlit = true;
    GameObject* ball = scene.CreateObject("Ball");
    ball->localPosition = Vec3(0.0f, 0.0f, 3.0f);
    ball->Add<MeshRenderer>(MeshKind::SPHERE)->material.unlit = true;
    Draw();
    // Without culling, this pixel would show the white of the room's wall.
    ExpectNear(At(5, 5), {0, 0, 0}, 0, "room walls seen from inside");
    ExpectNear(At(kWidth / 2, kHeight / 2), {255, 255, 255}, 1, "sphere seen from outside");
}

// Opaque meshes draw as copies of one mesh at a time; each copy keeps its own colour, and a
// mirrored copy (its faces turned the other way) goes in a run of its own and still shows.
TEST_F(OffscreenRender, OpaqueCopiesOfOneMeshDrawTogetherEachInItsOwnColour) {
    AddCamera(Rgba255(0, 0, 0));
    struct Piece {
        MeshKind kind;
        float x;
        float scaleX;
        // The sphere stands between the boxes in creation order, so the renderer has to gather
        // boxes that are not neighbours.
        Pixel colour;
    } pieces[] = {{MeshKind::BOX, -1.5f, 1.0f, {220, 20, 20}},
                  {MeshKind::SPHERE, 0.0f, 1.0f, {20, 20, 220}},
                  {MeshKind::BOX, 1.5f, 1.0f, {20, 220, 20}},
                  {MeshKind::BOX, 0.0f, -1.0f, {220, 220, 20}}};
    for (const Piece& piece : pieces) {
        GameObject* object = scene.CreateObject("Piece");
        // The mirrored box sits below the others.
        object->localPosition = Vec3(piece.x, piece.scaleX < 0.0f ? -1.5f : 0.0f, 8.0f);
        // A negative x scale mirrors the box, which reverses the winding of its triangles.
        object->localScale = Vec3(piece.scaleX, 1.0f, 1.0f);
        auto* mesh = object->Add<MeshRenderer>(piece.kind);
        mesh->material.unlit = true;
        mesh->material.color = Rgba255(static_cast<uint8_t>(piece.colour.r), static_cast<uint8_t>(piece.colour.g),
                                       static_cast<uint8_t>(piece.colour.b));
    }
    Draw();
    // Four pieces take three draws: the two plain boxes share one, and the mirrored box and the
    // sphere need one each.
    EXPECT_EQ(graphics->DrawCalls(), 3) << "boxes, the mirrored box, the sphere";
    // At depth 8, 1.5 units come to about 78 pixels. The mirrored box is 1.5 units down, and
    // window rows grow downwards, hence the plus.
    const int y = kHeight / 2, below = kHeight / 2 + 78;
    ExpectNear(At(kWidth / 2 - 78, y), pieces[0].colour, 2, "left box");
    ExpectNear(At(kWidth / 2, y), pieces[1].colour, 2, "sphere");
    ExpectNear(At(kWidth / 2 + 78, y), pieces[2].colour, 2, "right box");
    ExpectNear(At(kWidth / 2, below), pieces[3].colour, 2, "mirrored box");
}

// Each quad of a field lies along its own axis with its width across it; a clear one shows nothing.
TEST_F(OffscreenRender, QuadFieldsDrawEachQuadAlongItsAxisInOneDraw) {
    AddCamera(Rgba255(0, 0, 0));
    GameObject* object = scene.CreateObject("Field");
    object->localPosition = Vec3(0.0f, 0.0f, 8.0f);
    auto* field = object->Add<QuadField>(4);
    QuadField::Quad across;
    across.axis = {1.0f, 0.0f};
    across.width = 0.2f;
    across.length = 4.0f;
    across.color = Rgba255(255, 255, 255);
    // Copied from the bar, so it has the same size and differs only in its direction and its
    // alpha.
    QuadField::Quad clear = across;
    clear.axis = {0.0f, 1.0f};
    clear.color.a = 0.0f;
    EXPECT_TRUE(field->Add(across));
    EXPECT_TRUE(field->Add(clear));
    Draw();
    EXPECT_EQ(graphics->DrawCalls(), 1);
    ExpectNear(At(kWidth / 2, kHeight / 2), {255, 255, 255}, 2, "the middle of the bar");
    // At this depth a unit is about 52 pixels (78 for 1.5), so a bar of length 4 reaches some 104
    // pixels to each side and covers this one.
    ExpectNear(At(kWidth / 2 + 60, kHeight / 2), {255, 255, 255}, 2, "along the bar");
    // The bar is only about 5 pixels high on each side of its axis, so 30 is well past it. The
    // upright clear quad does cover this pixel and must leave it black.
    ExpectNear(At(kWidth / 2, kHeight / 2 - 30), {0, 0, 0}, 0, "across the bar, past its width; the clear quad");
}

// The streamed vertices ring through one buffer: frames that fit in it never replace its storage.
TEST_F(OffscreenRender, StreamedVerticesKeepTheirBufferFrameAfterFrame) {
    AddCamera(Rgba255(0, 0, 0));
    GameObject* object = scene.CreateObject("Field");
    object->localPosition = Vec3(0.0f, 0.0f, 8.0f);
    auto* field = object->Add<QuadField>(1);
    field->Add(QuadField::Quad{});
    // The first frame may still set up the buffer, so the count is taken after it and only later
    // growth fails the test.
    Draw();
    const int32_t orphans = graphics->StreamOrphans();
    for (int i = 0; i < 30; ++i) Draw();
    EXPECT_EQ(graphics->StreamOrphans(), orphans);
}

TEST_F(OffscreenRender, TextLeavesPixelsInsideItsRectangleOnly) {
    AddCamera(Rgba255(0, 0, 0));
    GameObject* label = AddRect(AddCanvas(), Vec2(540.0f, 960.0f), Vec2(1000.0f, 200.0f));
    auto* text = label->Add<UIText>();
    // The Cyrillic letters take two bytes each in UTF-8, so the text has to be read as characters
    // and not byte by byte.
    text->text = "Привет, мир";
    text->fontSize = 120.0f;
    Draw();
    int lit = 0, stray = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The rectangle is 200 units high, which is 50 pixels, or 25 on each side of the
            // middle row. Only rows are checked, not the left and right edges.
            const bool inside = std::abs(y - kHeight / 2) < 25;
            // The condition picks which of the two counters goes up for a bright pixel.
            if (At(x, y).r > 128) (inside ? lit : stray)++;
        }
    }
    EXPECT_GT(lit, 300) << "glyph pixels in the text's rectangle";
    EXPECT_EQ(stray, 0) << "pixels outside the text's rectangle";
}

TEST_F(OffscreenRender, CanvasGroupAlphaFadesItsWholeSubTree) {
    AddCamera(Rgba255(0, 0, 0));
    GameObject* canvas = AddCanvas();
    struct Case {
        float alpha;
        // Over black, red should come out as 255 times the alpha: 0.5 gives 127.5, expected as 128
        // within the tolerance.
        int red;
    } cases[] = {{0.0f, 0}, {0.5f, 128}, {1.0f, 255}};
    // The groups are centred at 180, 540 and 900 and are 300 wide, which leaves 60 units between
    // them.
    float x = 180.0f;
    for (const Case& c : cases) {
        GameObject* group = AddRect(canvas, Vec2(x, 960.0f), Vec2(300.0f, 300.0f));
        group->Add<CanvasGroup>()->alpha = c.alpha;
        // The picture sits in a child: the group's alpha must reach it.
        GameObject* child = scene.CreateObject("Child", group);
        auto* rect = child->Add<RectTransform>();
        rect->anchorMin = Vec2(0.0f);
        rect->anchorMax = Vec2(1.0f);
        rect->sizeDelta = Vec2(0.0f);
        child->Add<Image>()->color = Rgba{1.0f, 0.0f, 0.0f, 1.0f};
        x += 360.0f;
    }
    Draw();
    // Goes back to the first group, so the checks visit the same centres in the same order.
    x = 180.0f;
    for (const Case& c : cases) {
        // The temporary string lives until the end of this statement, so the pointer from c_str
        // stays valid during the call.
        ExpectNear(AtCanvas(x, 960.0f), {c.red, 0, 0}, 2, ("group alpha " + std::to_string(c.alpha)).c_str());
        x += 360.0f;
    }
}

TEST_F(OffscreenRender, LaterSiblingsDrawOverEarlierOnesAndFillsCutImages) {
    AddCamera(Rgba255(0, 0, 0));
    GameObject* canvas = AddCanvas();
    // This image covers x from 340 to 740 and the next one 440 to 840. They overlap from 440 to
    // 740, so 400 shows the first alone and 600 shows both.
    AddRect(canvas, Vec2(540.0f, 1400.0f), Vec2(400.0f, 400.0f))->Add<Image>()->color = Rgba{1, 0, 0, 1};
    AddRect(canvas, Vec2(640.0f, 1400.0f), Vec2(400.0f, 400.0f))->Add<Image>()->color = Rgba{0, 0, 1, 1};
    // A quarter radial fill: clockwise from the top, only the upper-right quarter is drawn.
    auto* dial = AddRect(canvas, Vec2(540.0f, 600.0f), Vec2(400.0f, 400.0f))->Add<Image>();
    dial->color = Rgba{0, 1, 0, 1};
    dial->fillMethod = Image::FillMethod::RADIAL;
    // A quarter of the full circle is 90 degrees.
    dial->fillAmount = 0.25f;
    // A horizontal fill of 0.5 keeps the left half.
    auto* bar = AddRect(canvas, Vec2(540.0f, 200.0f), Vec2(800.0f, 100.0f))->Add<Image>();
    bar->fillMethod = Image::FillMethod::HORIZONTAL;
    // The bar runs from x = 140 to 940, so half of it ends at 540; the pixels read at 300 and 800
    // lie on either side.
    bar->fillAmount = 0.5f;
    Draw();
    ExpectNear(AtCanvas(400.0f, 1400.0f), {255, 0, 0}, 1, "first image alone");
    ExpectNear(AtCanvas(600.0f, 1400.0f), {0, 0, 255}, 1, "overlap: the later sibling");
    // The three dial points lie 100 units from its centre (540, 600) in x and in y, well inside
    // their quarters and away from the edges of the fill.
    ExpectNear(AtCanvas(640.0f, 700.0f), {0, 255, 0}, 1, "radial fill, upper right");
    ExpectNear(AtCanvas(440.0f, 700.0f), {0, 0, 0}, 1, "radial fill, upper left");
    ExpectNear(AtCanvas(640.0f, 500.0f), {0, 0, 0}, 1, "radial fill, lower right");
    ExpectNear(AtCanvas(300.0f, 200.0f), {255, 255, 255}, 1, "horizontal fill, left half");
    ExpectNear(AtCanvas(800.0f, 200.0f), {0, 0, 0}, 1, "horizontal fill, right half");
}

}  // namespace
