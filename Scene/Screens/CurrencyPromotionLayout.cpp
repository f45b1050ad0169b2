/*
 * Builds the gem reward popup under the popup's own object and hands its parts to the popup's
 * fields. The background, both decorations and the reward all start with their created flag off,
 * so the popup decides when each one appears.
 */
#include "Scene/Screens/CurrencyPromotionLayout.h"

#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {
constexpr float kStageY = 150.0f;
constexpr Engine::Rgba kRays{1.0f, 0.85f, 0.4f, 1.0f};
}  // namespace

void BuildCurrencyPromotionLayout(UiKit& kit, Kiv::Application::Popups::CurrencyPromotion& popup) {
    Engine::GameObject* root = popup.gameObject;
    popup.background = kit.Node(kit.Cover(root, 1.0f), false);
    popup.decoration1 =
        kit.Node(kit.Picture("Rays", root, "UI/rays", kRays, {.position = {0.0f, kStageY}, .size = {900.0f, 900.0f}}), false);
    popup.decoration2 = kit.Node(
        kit.Picture("Ring", root, "UI/ring", UiKit::kGold, {.position = {0.0f, kStageY}, .size = {560.0f, 560.0f}}), false);
    // Gem and amount share this group, so the single node kept in currency carries both. Its
    // centre is the same kStageY point as the rays and the ring, which keeps the three concentric.
    Engine::GameObject* reward = kit.Group("Reward", root, {.position = {0.0f, kStageY}, .size = {700.0f, 300.0f}});
    kit.Picture("Gem", reward, "UI/gem", {0.2f, 0.9f, 1.0f, 1.0f}, {.position = {-100.0f, 0.0f}, .size = {140.0f, 140.0f}});
    popup.text = kit.Label("Amount", reward, "+^1", {.size = 110.0f}, {.position = {80.0f, 0.0f}, .size = {400.0f, 200.0f}});
    popup.currency = kit.Node(reward, false);
    popup.audio.action = kit.Sound(root, "coin");
}

}  // namespace Scene
