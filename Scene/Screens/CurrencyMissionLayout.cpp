/*
 * Lays out the mission reward popup and stores its parts in the popup's own fields. They are made
 * back to front: backdrop, rays, ring, reward, title, claim button. The nodes are requested with
 * false and the button's autocreate is cleared, which leaves their creation to the popup's
 * entrance.
 */
#include "Scene/Screens/CurrencyMissionLayout.h"

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

void BuildCurrencyMissionLayout(UiKit& kit, Kiv::Application::Popups::CurrencyMission& popup) {
    Engine::GameObject* root = popup.gameObject;
    // Every part is created by the popup's entrance, in drawing order.
    Engine::GameObject* backdrop = kit.Cover(root, 1.0f);
    popup.background = kit.Node(backdrop, false);

    // Rays, ring and reward share the centre (0, 120), so the 560 unit ring lies within the 900
    // unit rays and the reward is drawn over both.
    popup.decoration1 = kit.Node(
        kit.Picture("Rays", root, "UI/star", {1.0f, 0.85f, 0.35f, 1.0f}, {.position = {0.0f, 120.0f}, .size = {900.0f, 900.0f}}),
        false);
    popup.decoration2 = kit.Node(
        kit.Picture("Ring", root, "UI/ring", UiKit::kGold, {.position = {0.0f, 120.0f}, .size = {560.0f, 560.0f}}),
        false);

    Engine::GameObject* reward = kit.Group("Reward", root, {.position = {0.0f, 120.0f}, .size = {700.0f, 300.0f}});
    kit.Picture("Gem", reward, "UI/gem", {0.2f, 0.9f, 1.0f, 1.0f}, {.position = {-100.0f, 0.0f}, .size = {140.0f, 140.0f}});
    popup.text = kit.Label("Amount", reward, "+^1", {.size = 110.0f}, {.position = {80.0f, 0.0f}, .size = {400.0f, 200.0f}});
    // The popup gets the group as one node, so gem and amount are handled together; the amount
    // label is also stored on its own, in popup.text.
    popup.currency = kit.Node(reward, false);

    Engine::GameObject* title = kit.Group("Mission", root, {.size = {1000.0f, 200.0f}});
    kit.Label("Title", title, "MISSION COMPLETE", {.size = 84.0f, .color = UiKit::kGold, .key = "MISSION COMPLETE"},
              {.size = {1000.0f, 160.0f}});
    popup.mission = kit.Node(title, false);

    // The claim button stands 300 units above the screen's bottom edge.
    Kiv::Entities::Button* claim =
        kit.Button("currency.mission.OnClose", root, "UI/button", UiKit::kAccent,
                   {.anchor = {0.5f, 0.0f}, .position = {0.0f, 300.0f}, .size = {520.0f, 150.0f}}, [&popup] { popup.OnClose(); });
    claim->autocreate = false;
    UiKit::MakeDefault(*claim);
    claim->gameObject->Add<Engine::CanvasGroup>();
    kit.Label("Label", claim->gameObject, "CLAIM", {.size = 64.0f, .key = "CLAIM"}, {.size = {400.0f, 100.0f}});
    popup.buttons.close = claim;

    popup.audio.action = kit.Sound(root, "coin");
}

}  // namespace Scene
