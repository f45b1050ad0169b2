/*
 * Builds the mission panel as one group with two components on it. DisplayMissions, on the panel
 * itself, owns the title, goal and skip button; DisplayMissionsProgress, on a child that covers
 * the panel, owns the bar and its counter. Both get the controller here, and the first is linked
 * to the second through its progress field. The texts are left as patterns or empty for the
 * components to fill.
 */
#include "Scene/Screens/MissionPanelLayout.h"

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Misc/DisplayMissions.h"
#include "Kiv/Application/Misc/DisplayMissionsProgress.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/ScreenOwned.h"
#include "Scene/Screens/UiKit.h"
#include "Services/I18NManager.h"

namespace Scene {

namespace {

using Kiv::Application::Misc::DisplayMissions;
using Kiv::Application::Misc::DisplayMissionsProgress;

constexpr Engine::Vec2 kTop{0.5f, 1.0f};
constexpr Engine::Rgba kTrack{1.0f, 1.0f, 1.0f, 0.18f};

// The object fills its parent.
void Stretch(Engine::GameObject* object) {
    // With the anchors on opposite corners sizeDelta is a difference from the parent's size, so
    // zero means exactly as large. Any size given when the object was made is overwritten, while
    // its position is left alone.
    auto* rect = object->Get<Engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
}

void BuildBar(UiKit& kit, Engine::GameObject* panel, DisplayMissionsProgress& bar) {
    // The track covers -450 to 250 across the panel and the counter 260 to 480, so the two stay 10
    // apart and inside the panel's half width of 500.
    Engine::GameObject* track = kit.Picture("Track", panel, "UI/button", kTrack,
                                            {.anchor = kTop, .position = {-100.0f, -300.0f}, .size = {700.0f, 56.0f}});
    bar.background = kit.Node(track, true);
    Engine::GameObject* fill = kit.Picture("Fill", track, "UI/button", UiKit::kGold, {.size = {700.0f, 56.0f}});
    Stretch(fill);
    // Progress is shown by how much of the image is filled, not by resizing it, so the fill can
    // stay stretched over the track.
    fill->Get<Engine::Image>()->fillMethod = Engine::Image::FillMethod::HORIZONTAL;
    bar.foreground = kit.Node(fill, true);
    bar.text = kit.Label("Counter", panel, "^1/^2", {.size = 44.0f},
                         {.anchor = kTop, .position = {370.0f, -300.0f}, .size = {220.0f, 70.0f}});
}

}  // namespace

Kiv::Node* BuildMissionPanel(UiKit& kit, Engine::GameObject* parent, Kiv::Application::Controller* controller,
                             Engine::Vec2 anchor) {
    // The pivot on the lower edge makes the panel rise 550 from the anchor: anchored at the bottom
    // of the screen, it covers the lowest 550 units.
    Engine::GameObject* panel =
        kit.Group("Missions", parent, {.anchor = anchor, .size = {1000.0f, 550.0f}, .pivot = {0.5f, 0.0f}});
    Stretch(kit.Picture("Backdrop", panel, "UI/panel", {0.05f, 0.06f, 0.12f, 0.55f}, {}));
    auto* display = panel->Add<DisplayMissions>();
    display->controller = controller;

    const I18NManager& i18n = I18NManager::Instance();
    // Translated here and passed in without a key. The ^1 and ^2 must survive translation, since
    // they mark where the numbers go.
    display->texts.title = kit.Label("Title", panel, i18n.GetValue("MISSION ^1/^2").c_str(),
                                     {.size = 54.0f, .color = UiKit::kGold},
                                     {.anchor = kTop, .position = {0.0f, -70.0f}, .size = {900.0f, 80.0f}});
    display->texts.description = kit.Label("Goal", panel, "", {.size = 42.0f},
                                           {.anchor = kTop, .position = {0.0f, -180.0f}, .size = {960.0f, 110.0f}});

    // Stretched over the panel at once, so offsets from the top inside it equal offsets from the
    // panel's own top.
    Engine::GameObject* barObject = kit.Rect("Progress", panel, {.anchor = kTop, .size = {0.0f, 0.0f}});
    Stretch(barObject);
    auto* bar = barObject->Add<DisplayMissionsProgress>();
    bar->controller = controller;
    BuildBar(kit, barObject, *bar);
    display->progress = bar;

    // Captures the component pointer by value, so the click still works after this function has
    // returned and its locals are gone.
    Kiv::Entities::Button* skip = kit.Button("finish.missions.OnSkip", panel, "UI/button", {0.2f, 0.62f, 0.95f, 1.0f},
                                             {.size = {560.0f, 110.0f}}, [display] { display->OnSkip(); });
    ScreenOwned(skip);
    kit.Picture("Icon", skip->gameObject, "UI/play", UiKit::kWhite,
                {.anchor = {0.0f, 0.5f}, .position = {65.0f, 0.0f}, .size = {60.0f, 60.0f}});
    kit.Label("Label", skip->gameObject, "SKIP", {.size = 42.0f, .key = "SKIP"},
              {.position = {35.0f, 0.0f}, .size = {440.0f, 90.0f}});
    display->buttons.skip = skip;
    // The component itself serves as the panel's node, so the caller gets the object that also
    // runs the missions.
    return display;
}

}  // namespace Scene
