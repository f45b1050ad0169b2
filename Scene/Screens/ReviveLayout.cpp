/*
 * Builds the revive offer and stores its parts in the screen's fields. The shared score header
 * comes first, then the title, the countdown ring, the description and the two buttons. Parts
 * passed through ScreenOwned wait for the screen to create them and can fade as a whole. The
 * button handlers keep a reference to the screen, which must therefore outlive the buttons.
 */
#include "Scene/Screens/ReviveLayout.h"

#include "Engine/Render/CanvasGroup.h"
#include "Kiv/Application/Misc/DisplayScore.h"
#include "Engine/Render/Image.h"
#include "Kiv/Application/Screens/GameRevive.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/ScoreHeaderLayout.h"
#include "Scene/Screens/ScreenOwned.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

using Kiv::Application::Screens::GameRevive;

// The middle of the bottom edge.
constexpr Engine::Vec2 kBottom{0.5f, 0.0f};

void BuildRing(UiKit& kit, GameRevive& screen, Engine::GameObject* root) {
    // A point of no size, so the glow, track, ring and icon share one centre and move together.
    Engine::GameObject* centre = kit.Rect("Countdown", root, {.position = {0.0f, -60.0f}, .size = {0.0f, 0.0f}});
    screen.decoration1 =
        kit.Node(kit.Picture("Glow", centre, "UI/rays", {1.0f, 0.85f, 0.4f, 1.0f}, {.size = {700.0f, 700.0f}}), false);
    kit.Picture("Track", centre, "UI/ring", {1.0f, 1.0f, 1.0f, 0.18f}, {.size = {400.0f, 400.0f}});
    Engine::GameObject* ring = kit.Picture("Ring", centre, "UI/ring", UiKit::kAccent, {.size = {400.0f, 400.0f}});
    // Radial filling lets a part of the ring be drawn. The faint track has the same size, so it
    // shows wherever the ring is not filled.
    ring->Get<Engine::Image>()->fillMethod = Engine::Image::FillMethod::RADIAL;
    screen.decoration2 = kit.Node(ring, false);
    kit.Icon(centre, "UI/play", UiKit::kWhite, 170.0f);
}

}  // namespace

void BuildReviveLayout(UiKit& kit, GameRevive& screen, Kiv::Application::Controller* controller) {
    Engine::GameObject* root = screen.gameObject;
    const ScoreHeader header = BuildScoreHeader(kit, root, controller);
    // Mind the two similar fields: texts.score takes the run's score label, while score takes the
    // best-score panel.
    screen.texts.score = header.score;
    screen.score = header.best;

    screen.texts.decoration = ScreenOwned(kit.Label("Title", root, "CONTINUE?", {.size = 90.0f, .key = "CONTINUE?"},
                                                {.position = {0.0f, 230.0f}, .size = {1040.0f, 130.0f}}));
    BuildRing(kit, screen, root);
    screen.texts.desc2 =
        ScreenOwned(kit.Label("Description", root, "WATCH A VIDEO TO CONTINUE", {.size = 40.0f, .bold = false, .key = "WATCH A VIDEO TO CONTINUE"},
                          {.position = {0.0f, -290.0f}, .size = {1040.0f, 70.0f}}));

    // No position is given, so the 160 high button starts centred on the bottom edge with 80 units
    // below it, until something moves it.
    screen.buttons.action =
        ScreenOwned(kit.Button("revive.OnAction", root, "UI/button", UiKit::kAccent,
                           {.anchor = kBottom, .size = {640.0f, 160.0f}}, [&screen] { screen.OnAction(); }));
    kit.Picture("Icon", screen.buttons.action->gameObject, "UI/play", UiKit::kWhite,
                {.anchor = {0.0f, 0.5f}, .position = {85.0f, 0.0f}, .size = {80.0f, 80.0f}});
    // The label sits 45 right of the middle to leave room for the icon at the left.
    screen.texts.txtContinue = kit.Label("Label", screen.buttons.action->gameObject, "CONTINUE",
                                         {.size = 50.0f, .key = "CONTINUE"}, {.position = {45.0f, 0.0f}, .size = {520.0f, 110.0f}});

    // The button's picture has zero alpha, so the player sees just the words, while the button
    // itself measures 560 by 110.
    screen.buttons.close = ScreenOwned(kit.Button("revive.OnClose", root, "UI/button", {1.0f, 1.0f, 1.0f, 0.0f},
                                              {.anchor = kBottom, .size = {560.0f, 110.0f}}, [&screen] { screen.OnClose(); }));
    kit.Label("Label", screen.buttons.close->gameObject, "NO, THANKS",
              {.size = 50.0f, .color = {1.0f, 1.0f, 1.0f, 0.75f}, .bold = false, .key = "NO, THANKS"}, {.size = {540.0f, 100.0f}});

    screen.audio.revive = kit.Sound(root, "notification");
}

}  // namespace Scene
