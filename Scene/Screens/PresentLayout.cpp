/*
 * Builds the interface of the timed present: the button on the game-over screen and the popup with
 * its reward. Both functions create objects through the kit and store the resulting pointers in
 * the component they serve, which shows and hides the parts later. The popup's two button handlers
 * hold a reference to the popup, so it must outlive its buttons.
 */
#include "Scene/Screens/PresentLayout.h"

#include "Engine/Render/CanvasGroup.h"
#include "Kiv/Application/Misc/PresentButton.h"
#include "Kiv/Application/Popups/CurrencyPresent.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/UiKit.h"
#include "Scene/Screens/WideButton.h"

namespace Scene {

Kiv::Application::Misc::PresentButton* BuildPresentButton(UiKit& kit, Engine::GameObject* screen) {
    // The click action is empty, so a tap runs no code from this layout.
    auto* present = kit.ButtonOf<Kiv::Application::Misc::PresentButton>(
        "finish.present", screen, "UI/present", UiKit::kWhite, {.position = {330.0f, -360.0f}, .size = {220.0f, 220.0f}}, [] {});
    // The group lets the picture and its labels fade as one.
    present->gameObject->Add<Engine::CanvasGroup>();
    // The countdown and the ready label share one spot under the button. Neither creates itself on
    // the first frame, otherwise the two texts would overlap.
    present->text1 = kit.Label("Countdown", present->gameObject, "^1:^2", {.size = 54.0f},
                               {.position = {0.0f, -150.0f}, .size = {300.0f, 70.0f}});
    present->text1->autocreate = false;
    present->text2 = kit.Label("Ready", present->gameObject, "OPEN", {.size = 58.0f, .color = UiKit::kGold, .key = "OPEN"},
                               {.position = {0.0f, -150.0f}, .size = {340.0f, 80.0f}});
    present->text2->autocreate = false;
    present->audio.active1 = kit.Sound(present->gameObject, "tick");
    present->audio.active2 = kit.Sound(present->gameObject, "tick");
    present->audio.active3 = kit.Sound(present->gameObject, "notification");
    present->audio.normal = kit.Sound(present->gameObject, "plate");
    return present;
}

void BuildCurrencyPresentLayout(UiKit& kit, Kiv::Application::Popups::CurrencyPresent& popup) {
    Engine::GameObject* root = popup.gameObject;
    // Every part is created by the popup's entrance, in drawing order.
    popup.background = kit.Node(kit.Cover(root, 1.0f), false);
    popup.decoration1 = kit.Node(
        kit.Picture("Rays", root, "UI/star", {1.0f, 0.85f, 0.35f, 1.0f}, {.position = {0.0f, 120.0f}, .size = {900.0f, 900.0f}}),
        false);
    popup.decoration2 = kit.Node(
        kit.Picture("Ring", root, "UI/ring", UiKit::kGold, {.position = {0.0f, 120.0f}, .size = {560.0f, 560.0f}}), false);

    // The gem and its amount hang on one group, so creating the single node in popup.currency
    // brings up both.
    Engine::GameObject* reward = kit.Group("Reward", root, {.position = {0.0f, 120.0f}, .size = {700.0f, 300.0f}});
    kit.Picture("Gem", reward, "UI/gem", {0.2f, 0.9f, 1.0f, 1.0f}, {.position = {-100.0f, 0.0f}, .size = {140.0f, 140.0f}});
    // The slot ^1 takes the number: an amount of 50 reads "+50".
    popup.texts.currency =
        kit.Label("Amount", reward, "+^1", {.size = 110.0f}, {.position = {80.0f, 0.0f}, .size = {400.0f, 200.0f}});
    popup.currency = kit.Node(reward, false);
    kit.Label("Title", root, "FREE GEMS", {.size = 84.0f, .color = UiKit::kGold, .key = "FREE GEMS"},
              {.position = {0.0f, 560.0f}, .size = {1000.0f, 140.0f}});

    popup.buttons.action = WideButton(kit, root, "currency.present.OnAction", "GET MORE", UiKit::kGold, true,
                                      [&popup] { popup.OnAction(); });
    popup.buttons.close = WideButton(kit, root, "currency.present.OnClose", "CLOSE", UiKit::kAccent, false,
                                     [&popup] { popup.OnClose(); });
    popup.audio.action = kit.Sound(root, "coin");
}

}  // namespace Scene
