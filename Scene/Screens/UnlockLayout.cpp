#include "Scene/Screens/UnlockLayout.h"

#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Entities/Button.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

// A dimmed full-screen cover that takes the touches, a title and a closing button.
template <typename Popup>
void Panel(UiKit& kit, Popup& popup, const char* title, const char* buttonId) {
    Engine::GameObject* root = popup.gameObject;
    kit.Cover(root, 0.78f);
    kit.Picture("Panel", root, "UI/panel", UiKit::kWhite, {.position = {0.0f, 80.0f}, .size = {860.0f, 820.0f}});
    kit.Icon(kit.Rect("Star", root, {.position = {0.0f, 200.0f}, .size = {260.0f, 260.0f}}), "UI/star", UiKit::kGold,
             240.0f);
    kit.Label("Title", root, title, {.size = 96.0f, .color = UiKit::kInk, .key = title},
              {.position = {0.0f, 400.0f}, .size = {820.0f, 140.0f}});
    Kiv::Entities::Button* ok = kit.Button(buttonId, root, "UI/button", UiKit::kAccent,
                                           {.position = {0.0f, -200.0f}, .size = {520.0f, 150.0f}},
                                           [&popup] { popup.OnClose(); });
    kit.Label("Label", ok->gameObject, "OK", {.size = 64.0f, .key = "OK"}, {.size = {400.0f, 100.0f}});
}

}  // namespace

void BuildUnlockLayouts(UiKit& kit, Kiv::Application::Popups::UnlockIndex& index,
                        Kiv::Application::Popups::UnlockRandom& random, Kiv::Application::Popups::UnlockNewBall& newBall) {
    Panel(kit, index, "NEW BALL", "unlock.index.OnClose");
    Panel(kit, random, "NEW BALL", "unlock.random.OnClose");
    Panel(kit, newBall, "NEW BALL", "unlock.newBall.OnClose");
}

}  // namespace Scene
