/*
 * Builds the pause popup: a dark cover, the title and four stacked choices, each calling its own
 * handler on the popup. The title and the resume button are stored in the popup's fields; the
 * other three are reached through their clicks and ids. Those clicks refer to the popup, so it
 * must outlive them.
 */
#include "Scene/Screens/PauseLayout.h"

#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Kiv/Application/Popups/Pause.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

using Kiv::Application::Popups::Pause;

constexpr Engine::Vec2 kButtonSize{640.0f, 150.0f};

// A wide rounded button with an icon at its left and a translated label.
Kiv::Entities::Button* Choice(UiKit& kit, Engine::GameObject* parent, const char* id, const char* key, const char* icon,
                              const Engine::Rgba& color, const Engine::Rgba& ink, float y, Engine::Action onClick) {
    Kiv::Entities::Button* button =
        kit.Button(id, parent, "UI/button", color, {.position = {0.0f, y}, .size = kButtonSize}, std::move(onClick));
    // From the button's left edge the icon covers 50 to 130 and the label 160 to 590, so a long
    // translation has 430 units before it leaves its box.
    kit.Picture("Icon", button->gameObject, icon, ink, {.anchor = {0.0f, 0.5f}, .position = {90.0f, 0.0f}, .size = {80.0f, 80.0f}});
    kit.Label("Label", button->gameObject, key, {.size = 58.0f, .color = ink, .key = key},
              {.position = {55.0f, 0.0f}, .size = {430.0f, 100.0f}});
    return button;
}

}  // namespace

void BuildPauseLayout(UiKit& kit, Pause& pause) {
    Engine::GameObject* popup = pause.gameObject;
    // Comes first so that the title and buttons draw over it.
    kit.Cover(popup, 0.72f);

    pause.texts.title = kit.Label("Title", popup, "PAUSED", {.size = 130.0f, .key = "PAUSED"},
                                  {.position = {0.0f, 460.0f}, .size = {1000.0f, 170.0f}});
    // The rows step down by 180 from here, to -360. At 150 high they leave gaps of 30.
    pause.buttons.resume = Choice(kit, popup, "pause.OnClose", "RESUME", "UI/play", UiKit::kAccent, UiKit::kWhite, 180.0f,
                                  [&pause] { pause.OnClose(); });
    UiKit::MakeDefault(*pause.buttons.resume);
    Choice(kit, popup, "pause.OnRestart", "RESTART", "UI/arrow_left", UiKit::kWhite, UiKit::kInk, 0.0f,
           [&pause] { pause.OnRestart(); });
    Choice(kit, popup, "pause.OnMenu", "MENU", "UI/home", UiKit::kWhite, UiKit::kInk, -180.0f,
           [&pause] { pause.OnMenu(); });
    Choice(kit, popup, "pause.OnMore", "SETTINGS", "UI/gear", UiKit::kWhite, UiKit::kInk, -360.0f,
           [&pause] { pause.OnMore(); });
}

}  // namespace Scene
