#include "Scene/Screens/ScoreHeaderLayout.h"

#include "Engine/Render/CanvasGroup.h"
#include "Kiv/Application/Misc/DisplayScore.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/ScreenOwned.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {
constexpr Engine::Vec2 kTop{0.5f, 1.0f};
// The screens place the score 500 and the best score 600 below their holders; the holders sit
// this far above the top edge, so the big number clears the best score and the best score the
// buttons under it.
constexpr float kScoreLift = 130.0f;
constexpr float kBestLift = 40.0f;
}  // namespace

ScoreHeader BuildScoreHeader(UiKit& kit, Engine::GameObject* root, Kiv::Application::Controller* controller) {
    kit.Cover(root, 0.35f);
    ScoreHeader header;
    Engine::GameObject* holder =
        kit.Rect("ScoreHolder", root, {.anchor = kTop, .position = {0.0f, kScoreLift}, .size = {0.0f, 0.0f}});
    header.score = ScreenOwned(kit.Label("Score", holder, "^1", {.size = 190.0f}, {.size = {1000.0f, 220.0f}}));

    Engine::GameObject* bestHolder =
        kit.Rect("BestHolder", root, {.anchor = kTop, .position = {0.0f, kBestLift}, .size = {0.0f, 0.0f}});
    Engine::GameObject* best = kit.Group("Best", bestHolder, {.size = {600.0f, 100.0f}});
    header.best = best->Add<Kiv::Application::Misc::DisplayScore>();
    header.best->controller = controller;
    header.best->icon = kit.Node(kit.Picture("Crown", best, "UI/star", UiKit::kGold,
                                             {.position = {-150.0f, 0.0f}, .size = {80.0f, 80.0f}}),
                                 true);
    header.best->text =
        kit.Label("Value", best, "^1", {.size = 76.0f}, {.position = {40.0f, 0.0f}, .size = {400.0f, 100.0f}});
    return header;
}

}  // namespace Scene
