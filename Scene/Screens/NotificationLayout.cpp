#include "Scene/Screens/NotificationLayout.h"

#include "Kiv/Application/Popups/Notification.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

constexpr Engine::Vec2 kTop{0.5f, 1.0f};
// The strip's centre below the banner's own place: the banner waits 100 units above the top
// edge (the strip's lower edge then 20 units out of sight) and slides to 150 below it.
constexpr float kStripY = -15.0f;
constexpr Engine::Vec2 kStripSize{620.0f, 120.0f};

}  // namespace

void BuildNotificationLayout(UiKit& kit, Kiv::Application::Popups::Notification& banner, const char* key,
                             const char* icon) {
    Engine::GameObject* strip = kit.Picture("Strip", banner.gameObject, "UI/panel", {0.08f, 0.09f, 0.16f, 0.92f},
                                            {.anchor = kTop, .position = {0.0f, kStripY}, .size = kStripSize});
    kit.Picture("Icon", strip, icon, UiKit::kGold, {.anchor = {0.0f, 0.5f}, .position = {70.0f, 0.0f}, .size = {76.0f, 76.0f}});
    kit.Label("Label", strip, key, {.size = 52.0f, .color = UiKit::kWhite, .key = key},
              {.position = {45.0f, 0.0f}, .size = {500.0f, 100.0f}});
}

}  // namespace Scene
