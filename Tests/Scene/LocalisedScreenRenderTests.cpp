/*
 * Builds a screen of translated texts and buttons with an advert panel over it, draws it offscreen
 * and counts pixels by colour. The fixture opens the graphics and switches language for each
 * lookup; the test then lays out the canvas, steps an ad network until an advert shows, draws once
 * and reads the frame back. It checks that things appear, not exactly how they look.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>


#include "Engine/Ads/AdNetwork.h"
#include "Engine/Ads/RewardedAd.h"
#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Input/UIButton.h"
#include "Engine/Platform/ResourceRoot.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Entities/Button.h"
#include "Scene/AdOverlay.h"
#include "Services/I18NManager.h"
#include "Support/NodeFixture.h"
#include "Support/OffscreenGraphics.h"

namespace {

using namespace Engine;

using Tests::LeakCheckOff;

GameObject* Box(Engine::Scene& scene, const char* name, GameObject* parent, Vec2 size, Vec2 position) {
    GameObject* object = scene.CreateObject(name, parent);
    auto* rect = object->Add<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = Vec3(position, 0.0f);
    return object;
}

void Label(Engine::Scene& scene, GameObject* parent, const std::string& text, float size, Vec2 position, Rgba colour) {
    // The box is 1.6 times as high as the text: size 56 gets a height of 89.6.
    auto* part = Box(scene, "Label", parent, {1000.0f, size * 1.6f}, position)->Add<UIText>();
    part->text = text;
    part->fontSize = size;
    part->color = colour;
}

// A screen of the game's buttons and texts in three languages, under the advert overlay, drawn
// with the real renderer offscreen. The PNG is kept in the build folder to be looked at.
class LocalisedScreen : public ::testing::Test, protected Tests::NodeFixture {
protected:
    void SetUp() override {
        Tests::OffscreenGraphics opened = Tests::OffscreenGraphics::Open();
        // Skipping in SetUp also keeps the test body from running, so window and graphics are not
        // used while null.
        if (!opened) GTEST_SKIP() << "no offscreen OpenGL ES 3 context on this machine";
        window = std::move(opened.window);
        graphics = std::move(opened.graphics);
    }

    std::string Translate(const char* language, const char* key) {
        // The loader captures this and reads through resources, so it must not be called after the
        // fixture has gone. A missing file gives nullopt.
        services.language = Globals::Language{language, [this](const std::string& name) -> std::optional<std::string> {
            Resource resource = resources.Load(name, {".txt"});
            if (!resource) return std::nullopt;
            return resource.content;
        }};
        // Installed again on each call, so the lookup on the next line uses the language just
        // chosen.
        Globals::Install(services);
        return I18NManager::Instance().GetValue(key);
    }

    Resources resources{DefaultResourceRoot()};
    AssetRegistry assets{resources};
    // Declared before graphics because members are destroyed in reverse order: the renderer goes
    // first, while its window still exists.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Gles3Graphics> graphics;
};

}  // namespace

TEST_F(LocalisedScreen, ButtonsTextsAndAdvertOverlayAreDrawn) {
    scene.CreateObject("Camera")->Add<Camera>()->backgroundColor = Rgba{0.16f, 0.2f, 0.3f, 1.0f};
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->Add<RectTransform>()->sizeDelta = {1080.0f, 1920.0f};

    const char* languages[] = {"de", "ru", "tr"};
    for (int row = 0; row < 3; ++row) {
        // The rows are centred on 560, 140 and -280, each with its label 120 above and its button
        // 40 below.
        const float y = 560.0f - row * 420.0f;
        Label(scene, canvas, Translate(languages[row], "NEXT REWARD IN"), 56.0f, {0.0f, y + 120.0f},
              Rgba{1.0f, 1.0f, 1.0f, 1.0f});
        GameObject* button = Box(scene, "Button", canvas, {620.0f, 170.0f}, {0.0f, y - 40.0f});
        auto* image = button->Add<Image>();
        image->sprite = assets.GetSprite("UI/button");
        image->color = Rgba{0.2f, 0.75f, 0.35f, 1.0f};
        button->Add<UIButton>();
        button->Add<Kiv::Entities::Button>()->autocreate = true;
        Label(scene, button, Translate(languages[row], "RESTART"), 64.0f, {0.0f, 0.0f}, Rgba{1.0f, 1.0f, 1.0f, 1.0f});
    }

    AdNetworkConfig config;
    // With no delay the advert requested below is loaded after a single network update.
    config.loadDelay = 0.0;
    AdNetwork network(config);
    network.Initialize();
    network.Update(0.0);
    ::Scene::ButtonDirectory buttons;
    ::Scene::AdOverlay overlay(scene, canvas, network, buttons);
    {
        RewardedAd video(network, "test-rewarded");
        video.Load(AdRequest{});
        network.Update(0.1);
        ASSERT_TRUE(video.IsLoaded());
        video.Show();
        // Moves the shown advert on by one second before the overlay is updated.
        network.Update(1.0);
        scene.InitializePending();
        Frames(1);
        // Has to come before the search for AdFullScreen, whose rectangle is then changed.
        overlay.Update();
        // Half of the screen is the advert; draw the rest beside it by shrinking the advert panel.
        GameObject* advert = scene.Find("AdFullScreen");
        auto* rect = advert->Get<RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 0.0f};
        // The anchors span the full width along the bottom edge, so a width of 0 adds nothing to
        // it. The position of 280 is half the height, which with a centred pivot puts the panel on
        // the lowest 560 units.
        rect->sizeDelta = {0.0f, 560.0f};
        rect->anchoredPosition = {0.0f, 280.0f, 0.0f};
        // Only its lifetime matters: it covers the drawing and the screenshot, up to the end of
        // this block.
        [[maybe_unused]] LeakCheckOff draw;
        graphics->Draw(scene);
        const std::string path = (std::filesystem::current_path() / "localised-screen.png").string();
        ASSERT_TRUE(graphics->Screenshot(path));
        video.Destroy();
    }
    int32_t width = 0, height = 0;
    const uint8_t* rgba = graphics->ReadFrame(width, height);
    ASSERT_NE(rgba, nullptr);
    // Rows are bottom-up. The advert fills the lowest 560 of 1920 design units; buttons are above.
    int green = 0, whiteInAdvert = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Four bytes a pixel, row after row; the cast makes the index arithmetic std::size_t
            // instead of int.
            const uint8_t* p = rgba + 4 * (static_cast<std::size_t>(y) * width + x);
            // The button tint is about 51, 191, 89 in bytes and falls within these limits; the
            // background, about 41, 51, 77, fails on green.
            if (p[1] > 150 && p[0] < 120 && p[2] < 140) ++green;
            // The labels above are white too, so only the advert's rows count: the lowest 560 when
            // the frame is 1920 high.
            if (y < height * 560 / 1920 && p[0] > 200 && p[1] > 200 && p[2] > 200) ++whiteInAdvert;
        }
    }
    // Asks for 2% of the frame. Three buttons of 620 by 170 cover about 15% of the canvas, which
    // leaves room for their labels and edges.
    EXPECT_GT(green, width * height / 50) << "the three buttons";
    EXPECT_GT(whiteInAdvert, 200) << "the advert's title, countdown and close button";
}
