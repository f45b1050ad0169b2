/*
 * Lays out the in-game display in two separate steps. BuildGameLayout makes the progress bar,
 * level label, score, flying time and pause button under the screen's object and stores them in
 * the Game fields that drive them. PlaceCounterTexts makes no texts of its own: it takes two that
 * already exist, puts them in place and styles them to match the rest.
 */
#include "Scene/Screens/GameLayout.h"

#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

using Kiv::Application::Screens::Game;

constexpr Engine::Vec2 kTop{0.5f, 1.0f};
constexpr Engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr Engine::Vec2 kTopRight{1.0f, 1.0f};
constexpr float kBarWidth = 440.0f;
constexpr float kBarHeight = 34.0f;

// Texts the screen creates itself when it shows (or when a flight starts).
Kiv::Entities::Text* Shown(Kiv::Entities::Text* text) {
    text->autocreate = false;
    return text;
}

void BuildProgress(UiKit& kit, Game& game, Engine::GameObject* screen) {
    Engine::GameObject* bar = kit.Rect("Progress", screen, {.anchor = kTop, .position = {0.0f, -100.0f},
                                                            .size = {kBarWidth, kBarHeight}});
    // The bar starts not created while its three parts below are marked created, so the whole bar
    // hangs on this one node.
    game.progress = kit.Node(bar, false);
    game.progressBackground = kit.Node(
        kit.Picture("Background", bar, "UI/button", {1.0f, 1.0f, 1.0f, 0.3f}, {.size = {kBarWidth, kBarHeight}}), true);
    // Made after the background, so it draws over it, and before the marker, which draws over
    // both. The horizontal fill with an amount of 0 makes the bar start empty; the fill has the
    // full 440 width from the start, and progress changes the amount.
    Engine::GameObject* fill = kit.Picture("Foreground", bar, "UI/button", UiKit::kAccent, {.size = {kBarWidth, kBarHeight}});
    auto* image = fill->Get<Engine::Image>();
    image->fillMethod = Engine::Image::FillMethod::HORIZONTAL;
    image->fillAmount = 0.0f;
    game.progressForeground = kit.Node(fill, true);
    Engine::GameObject* marker = kit.Picture("Element", bar, "UI/circle", UiKit::kWhite, {.size = {58.0f, 58.0f}});
    kit.Picture("Dot", marker, "UI/circle", UiKit::kAccent, {.size = {30.0f, 30.0f}});
    game.progressElement = kit.Node(marker, true);

    game.texts.lv = Shown(kit.Label("Level", screen, "LEVEL ^1", {.size = 46.0f, .shadow = true},
                                    {.anchor = kTop, .position = {0.0f, -165.0f}, .size = {400.0f, 60.0f}}));
}

}  // namespace

void BuildGameLayout(UiKit& kit, Game& game) {
    Engine::GameObject* screen = game.gameObject;
    BuildProgress(kit, game, screen);
    // The rows are stacked by offsets from the top edge. The bar covers 83 to 117 below it, the
    // level label 135 to 195 and the score 225 to 435, so a change of one height or offset has to
    // be checked against its neighbours.
    game.texts.score = Shown(kit.Label("Score", screen, "^1", {.size = 170.0f, .shadow = true},
                                       {.anchor = kTop, .position = {0.0f, -330.0f}, .size = {900.0f, 210.0f}}));
    game.texts.time = Shown(kit.Label("FlyingTime", screen, "FLYING TIME ^1", {.size = 56.0f, .color = UiKit::kGold, .shadow = true},
                                      {.position = {0.0f, 420.0f}, .size = {1000.0f, 80.0f}}));

    // The click keeps a reference to the game screen, so the screen must live as long as its
    // button.
    Kiv::Entities::Button* pause = kit.Button("game.OnPause", screen, "UI/circle", UiKit::kShade,
                                              {.anchor = kTopRight, .position = {-100.0f, -100.0f}, .size = {130.0f, 130.0f}},
                                              [&game] { game.OnPause(); });
    kit.Icon(pause->gameObject, "UI/pause", UiKit::kWhite, 80.0f);
    game.buttons.pause = pause;
}

void PlaceCounterTexts(UiKit& kit, Kiv::Entities::Text* currency, Kiv::Entities::Text* flyingBonus) {
    // The icon becomes a sibling of the gem count, so the text must already have a parent when
    // this is called.
    Engine::GameObject* parent = currency->gameObject->Parent();
    kit.Picture("CurrencyIcon", parent, "UI/gem", UiKit::kWhite,
                {.anchor = kTopLeft, .position = {90.0f, -100.0f}, .size = {80.0f, 80.0f}});
    auto* rect = currency->gameObject->Get<Engine::RectTransform>();
    // Both anchors meet in one point, which makes sizeDelta the real size of 300 by 90. With the
    // pivot on the left edge the text begins at x 150 and grows to the right; the icon, 80 wide
    // around x 90, ends at 130, leaving a gap of 20.
    rect->anchorMin = rect->anchorMax = kTopLeft;
    rect->pivot = {0.0f, 0.5f};
    rect->anchoredPosition = {150.0f, -100.0f, 0.0f};
    rect->sizeDelta = {300.0f, 90.0f};
    auto* gems = currency->gameObject->Get<Engine::UIText>();
    gems->fontSize = 64.0f;
    gems->bold = true;
    gems->alignment = Engine::TextAlignment::LEFT;
    UiKit::CastShadow(*gems);

    // The bonus keeps the anchors and pivot it came with, so the 300 is measured from there.
    auto* bonus = flyingBonus->gameObject->Get<Engine::RectTransform>();
    bonus->anchoredPosition = {0.0f, 300.0f, 0.0f};
    bonus->sizeDelta = {800.0f, 120.0f};
    auto* bonusText = flyingBonus->gameObject->Get<Engine::UIText>();
    bonusText->fontSize = 96.0f;
    bonusText->bold = true;
    bonusText->color = UiKit::kGold;
    UiKit::CastShadow(*bonusText);
}

}  // namespace Scene
