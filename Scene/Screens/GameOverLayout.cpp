#include "Scene/Screens/GameOverLayout.h"

#include "Engine/Render/CanvasGroup.h"
#include "Kiv/Application/Misc/DisplayScore.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Screens/GameOver.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/MissionPanelLayout.h"
#include "Scene/Screens/ScoreHeaderLayout.h"
#include "Scene/Screens/ScreenOwned.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

using Kiv::Application::Screens::GameOver;

constexpr Engine::Vec2 kBottom{0.5f, 0.0f};
constexpr Engine::Vec2 kOfferSize{660.0f, 130.0f};

// A wide offer button: an icon at its left, a translated label beside it.
Kiv::Entities::Button* OfferButton(UiKit& kit, Engine::GameObject* parent, const char* id, const char* key, const char* icon,
                                   const Engine::Rgba& color, Engine::Action onClick) {
    Kiv::Entities::Button* button = ScreenOwned(kit.Button(id, parent, "UI/button", color, {.size = kOfferSize}, std::move(onClick)));
    kit.Picture("Icon", button->gameObject, icon, UiKit::kWhite,
                {.anchor = {0.0f, 0.5f}, .position = {75.0f, 0.0f}, .size = {76.0f, 76.0f}});
    kit.Label("Label", button->gameObject, key, {.size = 40.0f, .key = key}, {.position = {45.0f, 0.0f}, .size = {520.0f, 100.0f}});
    return button;
}

// A round button with an icon and a caption under it.
Kiv::Entities::Button* RoundButton(UiKit& kit, Engine::GameObject* parent, const char* id, const char* key, const char* icon,
                                   Engine::Action onClick) {
    Kiv::Entities::Button* button =
        ScreenOwned(kit.Button(id, parent, "UI/circle", UiKit::kWhite, {.size = {190.0f, 190.0f}}, std::move(onClick)));
    kit.Icon(button->gameObject, icon, UiKit::kInk, 100.0f);
    kit.Label("Caption", button->gameObject, key, {.size = 40.0f, .key = key},
              {.position = {0.0f, -135.0f}, .size = {330.0f, 60.0f}});
    return button;
}

void BuildButtons(UiKit& kit, GameOver& screen, Engine::GameObject* root) {
    // The buttons' own positions are offsets in this group, centred on the screen.
    Engine::GameObject* group = kit.Rect("Buttons", root, {.position = {0.0f, 80.0f}, .size = {1080.0f, 900.0f}});
    GameOver::Buttons& b = screen.buttons;
    b.restart = ScreenOwned(kit.Button("finish.OnRestart", group, "UI/button", UiKit::kAccent, {.size = {580.0f, 170.0f}},
                                   [&screen] { screen.OnRestart(); }));
    // The label is written by the screen (RESTART or NEXT), so it carries no key of its own; it
    // has the whole button, for the longest translations.
    screen.texts.btnRestart =
        kit.Label("Label", b.restart->gameObject, "RESTART", {.size = 62.0f}, {.size = {560.0f, 120.0f}});

    b.video = OfferButton(kit, group, "finish.OnVideo", "FREE GEMS", "UI/play", {0.2f, 0.62f, 0.95f, 1.0f},
                          [&screen] { screen.OnVideo(); });
    b.unlock1 = OfferButton(kit, group, "finish.OnUnlock1", "RANDOM BALL", "UI/gem", {0.55f, 0.35f, 0.9f, 1.0f},
                            [&screen] { screen.OnUnlock1(); });
    b.unlock2 = OfferButton(kit, group, "finish.OnUnlock2", "RANDOM PLATE", "UI/gem", {0.18f, 0.7f, 0.55f, 1.0f},
                            [&screen] { screen.OnUnlock2(); });
    b.wheel = OfferButton(kit, group, "finish.OnWheel", "LUCKY WHEEL", "UI/wheel_segment", {0.95f, 0.55f, 0.15f, 1.0f},
                          [&screen] { screen.OnWheel(); });
    b.rate = OfferButton(kit, group, "finish.OnRate", "RATE US", "UI/star", {0.92f, 0.72f, 0.12f, 1.0f},
                         [&screen] { screen.OnRate(); });
    b.store = RoundButton(kit, group, "finish.OnStore", "STORE", "UI/gift", [&screen] { screen.OnStore(); });
    b.more = RoundButton(kit, group, "finish.OnMore", "HOME", "UI/home", [&screen] { screen.OnMore(); });
    // The timed present hangs here: it starts at (120, 180) in this slot and drops by 300.
    kit.Rect("Present", group, {.position = {270.0f, 150.0f}, .size = {0.0f, 0.0f}});

    // Sharing stays in the top corner for as long as the screen is up.
    b.share = kit.Button("finish.OnShare", root, "UI/circle", {1.0f, 1.0f, 1.0f, 0.16f},
                         {.anchor = {1.0f, 1.0f}, .position = {-100.0f, -100.0f}, .size = {120.0f, 120.0f}},
                         [&screen] { screen.OnShare(); });
    kit.Icon(b.share->gameObject, "UI/arrow_right", UiKit::kWhite, 70.0f);
}

}  // namespace

void BuildGameOverLayout(UiKit& kit, GameOver& screen, Kiv::Application::Controller* controller) {
    Engine::GameObject* root = screen.gameObject;
    const ScoreHeader header = BuildScoreHeader(kit, root, controller);
    screen.texts.score = header.score;
    screen.score = header.best;
    screen.missions = BuildMissionPanel(kit, root, controller, kBottom);
    BuildButtons(kit, screen, root);
}

}  // namespace Scene
