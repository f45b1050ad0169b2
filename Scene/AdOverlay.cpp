/*
 * Builds the advert screen and banner once, then keeps them in step with the advertising network.
 * The constructor creates the objects, initializes them and runs a first Update; later calls to
 * Update only switch objects on or off and refresh the countdown. The network holds all the state,
 * and the close button merely asks it to close, so the screen goes away at the next Update that
 * finds nothing showing.
 */
#include "Scene/AdOverlay.h"

#include <cmath>

#include "Engine/Input/UIButton.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/UIText.h"

namespace Scene {

namespace {

Engine::GameObject* Rect(Engine::Scene& scene, const char* name, Engine::GameObject* parent, Engine::Vec2 anchorMin,
                         Engine::Vec2 anchorMax, Engine::Vec2 size, Engine::Vec2 position = {0.0f, 0.0f}) {
    Engine::GameObject* object = scene.CreateObject(name, parent);
    auto* rect = object->Add<Engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = size;
    rect->anchoredPosition = Engine::Vec3(position, 0.0f);
    return object;
}

// The pattern is set on both the drawn text and the text entity, whose SetData later fills it in.
// The box is one and a half times the font size high.
Kiv::Entities::Text* Label(Engine::Scene& scene, const char* name, Engine::GameObject* parent, const char* pattern,
                           float size, Engine::Vec2 position) {
    Engine::GameObject* object = Rect(scene, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.0f, size * 1.5f}, position);
    auto* part = object->Add<Engine::UIText>();
    part->fontSize = size;
    part->text = pattern;
    auto* text = object->Add<Kiv::Entities::Text>();
    text->autocreate = true;
    text->parameter = pattern;
    return text;
}

}  // namespace

AdOverlay::AdOverlay(Engine::Scene& scene, Engine::GameObject* canvas, Engine::AdNetwork& adNetwork,
                     ButtonDirectory& buttons)
    : network(adNetwork) {
    // Anchored along the whole bottom edge, so a width of 0 means no change from the canvas width.
    // With a centred pivot, 150 high and 75 up puts the strip's lower side on the edge.
    banner = Rect(scene, "AdBanner", canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 150.0f}, {0.0f, 75.0f});
    banner->Add<Engine::Image>()->color = Engine::Rgba{0.1f, 0.1f, 0.12f, 0.92f};
    Label(scene, "AdBannerText", banner, "Advertisement", 40.0f, {0.0f, 0.0f});

    fullScreen = Rect(scene, "AdFullScreen", canvas, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    fullScreen->Add<Engine::Image>()->color = Engine::Rgba{0.05f, 0.05f, 0.08f, 1.0f};
    title = Label(scene, "AdTitle", fullScreen, "Advertisement", 90.0f, {0.0f, 200.0f});
    countdown = Label(scene, "AdCountdown", fullScreen, "^1", 160.0f, {0.0f, -50.0f});

    // Anchored to the top right corner. With a centred pivot, the 160 square lies between 40 and
    // 200 units in from both edges.
    Engine::GameObject* button =
        Rect(scene, "AdClose", fullScreen, {1.0f, 1.0f}, {1.0f, 1.0f}, {160.0f, 160.0f}, {-120.0f, -120.0f});
    button->Add<Engine::Image>()->color = Engine::Rgba{0.85f, 0.85f, 0.9f, 1.0f};
    button->Add<Engine::UIButton>();
    close = button->Add<Kiv::Entities::Button>();
    close->autocreate = true;
    // The handler keeps this object's address, so the overlay must stay in place for as long as
    // the button can be clicked.
    close->pointerClick.Add([this] { network.Close(); });
    Label(scene, "AdCloseText", button, "X", 90.0f, {0.0f, 0.0f})->gameObject->Get<Engine::UIText>()->color =
        Engine::Rgba{0.1f, 0.1f, 0.1f, 1.0f};
    // Registered under a name so that code using the directory can find the button.
    buttons.Add("ads.OnClose", close);
    scene.InitializePending();
    // Without this first pass both parts would stay active until the next Update, even with no
    // advert showing.
    Update();
}

void AdOverlay::Update() {
    banner->SetActive(network.IsBannerVisible());
    const bool showing = network.Showing() != Engine::FullScreenKind::NONE;
    fullScreen->SetActive(showing);
    // The countdown and close button keep their last values while hidden; the next Update with an
    // advert showing refreshes them.
    if (!showing) return;
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once the time has run out.
    countdown->SetData({static_cast<int32_t>(std::ceil(network.SecondsLeft()))});
    close->gameObject->SetActive(network.CanClose());
}

}  // namespace Scene
