/*
 * Fills three unlock popups with their widgets and stores the parts that the popups drive in their
 * own fields. Stage lays down what they have in common; Present then adds a plate, its title and
 * an OK button for the index and random popups, while Offer adds a video, a gem and a decline
 * button. The backdrop, rays and previews are nodes with autocreate off, so they wait for the
 * popup to create them. Button clicks hold the popup by reference, so it has to outlive its
 * buttons.
 */
#include "Scene/Screens/UnlockLayout.h"

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/UnitMeshes.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/Screens/ScreenOwned.h"
#include "Scene/Screens/UiKit.h"

namespace Scene {

namespace {

using Kiv::Application::Popups::UnlockPopup;

// Widgets anchored here keep the default centre pivot and get no offset, so they start with their
// middle on the parent's edge: a title 150 high has 75 units above the top.
constexpr Engine::Vec2 kTop{0.5f, 1.0f};
constexpr Engine::Vec2 kBottom{0.5f, 0.0f};
// The preview's centre above the middle of the screen.
constexpr float kStageY = 150.0f;
constexpr Engine::Rgba kRays{1.0f, 0.85f, 0.4f, 1.0f};

// A 3D preview on the canvas: one unit of the mesh is one canvas unit times the node's scale.
Kiv::Entity* Preview(UiKit& kit, Engine::GameObject* stage, const char* name, Engine::MeshKind kind, Engine::Vec3 size) {
    // The mesh size gives only the proportions, about one canvas unit across. The preview becomes
    // visible in size through the scale of the node returned here, which the popup owns.
    Engine::GameObject* object = kit.GetScene().CreateObject(name, stage);
    auto* mesh = object->Add<Engine::MeshRenderer>(kind);
    mesh->inUi = true;
    mesh->size = size;
    return kit.Node(object, false);
}

// The key doubles as the first text, so the English words stand in the label until they are
// translated.
Kiv::Entities::Text* Title(UiKit& kit, Engine::GameObject* root, const char* name, const char* key) {
    Kiv::Entities::Text* title = kit.Label(name, root, key, {.size = 100.0f, .color = UiKit::kGold, .key = key},
                                           {.anchor = kTop, .size = {1040.0f, 150.0f}});
    return ScreenOwned(title);
}

Kiv::Entities::Button* Action(UiKit& kit, Engine::GameObject* root, const char* id, const char* icon, const char* key,
                              const Engine::Rgba& color, Engine::Action onClick) {
    Kiv::Entities::Button* button =
        kit.Button(id, root, "UI/button", color, {.anchor = kBottom, .size = {600.0f, 150.0f}}, std::move(onClick));
    ScreenOwned(button);
    // With an icon the label moves 40 units right to make room. The icon's centre lies 85 in from
    // the left edge of a button 600 wide, which is x -215 from the middle, so it covers -255 to
    // -175.
    const bool withIcon = icon[0] != '\0';
    if (withIcon)
        kit.Picture("Icon", button->gameObject, icon, UiKit::kWhite,
                    {.anchor = {0.0f, 0.5f}, .position = {85.0f, 0.0f}, .size = {80.0f, 80.0f}});
    kit.Label("Label", button->gameObject, key, {.size = 56.0f, .key = key},
              {.position = {withIcon ? 40.0f : 0.0f, 0.0f}, .size = {480.0f, 110.0f}});
    return button;
}

// The backdrop, rays and stage every unlock popup shares.
Engine::GameObject* Stage(UiKit& kit, UnlockPopup& popup) {
    Engine::GameObject* root = popup.gameObject;
    popup.background = kit.Node(kit.Cover(root, 1.0f), false);
    popup.decoration = kit.Node(
        kit.Picture("Rays", root, "UI/rays", kRays, {.position = {0.0f, kStageY}, .size = {940.0f, 940.0f}}), false);
    // A point without size at the same height as the rays, so previews placed in it are centred on
    // them. It is returned so that Present can put the plate at the same spot as the ball.
    Engine::GameObject* stage = kit.Rect("Stage", root, {.position = {0.0f, kStageY}, .size = {0.0f, 0.0f}});
    popup.element1 = Preview(kit, stage, "Ball", Engine::MeshKind::SPHERE, Engine::Vec3(1.0f));
    popup.texts.title1 = Title(kit, root, "BallTitle", "NEW BALL");
    popup.audio.action = kit.Sound(root, "unlock");
    return stage;
}

// Popup is the concrete class, so element2, the titles and OnClose are looked up on it; it must
// also convert to UnlockPopup for Stage.
template <typename Popup>
void Present(UiKit& kit, Popup& popup, const char* closeId) {
    Engine::GameObject* stage = Stage(kit, popup);
    popup.element2 = Preview(kit, stage, "Plate", Engine::MeshKind::BOX, {1.4f, 0.22f, 1.0f});
    popup.texts.title2 = Title(kit, popup.gameObject, "PlateTitle", "NEW PLATE");
    popup.buttons.close = Action(kit, popup.gameObject, closeId, "UI/check", "OK", UiKit::kAccent, [&popup] { popup.OnClose(); });
}

void Offer(UiKit& kit, Kiv::Application::Popups::UnlockNewBall& popup) {
    Stage(kit, popup);
    Engine::GameObject* root = popup.gameObject;
    popup.buttons.btnVideo = Action(kit, root, "unlock.newBall.OnVideo", "UI/play", "UNLOCK", {0.2f, 0.62f, 0.95f, 1.0f},
                                    [&popup] { popup.OnVideo(); });
    popup.buttons.btnCoin = Action(kit, root, "unlock.newBall.OnCoin", "UI/gem", "200", UiKit::kAccent,
                                   [&popup] { popup.OnCoin(); });
    // The button's own picture has alpha 0, so just the words are seen, while the 560 by 110
    // rectangle still serves as the hit area. It is built directly and not through Action, whose
    // label is larger, bold and white.
    Kiv::Entities::Button* close = kit.Button("unlock.newBall.OnClose", root, "UI/button", {1.0f, 1.0f, 1.0f, 0.0f},
                                              {.anchor = kBottom, .size = {560.0f, 110.0f}}, [&popup] { popup.OnClose(); });
    ScreenOwned(close);
    kit.Label("Label", close->gameObject, "NO, THANKS",
              {.size = 50.0f, .color = {1.0f, 1.0f, 1.0f, 0.75f}, .bold = false, .key = "NO, THANKS"}, {.size = {540.0f, 100.0f}});
    popup.buttons.close = close;
}

}  // namespace

// The popups must already sit on their game objects, since these become the roots of the layouts.
// The ids passed on differ per popup because the buttons are registered under them in one
// directory.
void BuildUnlockLayouts(UiKit& kit, Kiv::Application::Popups::UnlockIndex& index,
                        Kiv::Application::Popups::UnlockRandom& random, Kiv::Application::Popups::UnlockNewBall& newBall) {
    Present(kit, index, "unlock.index.OnClose");
    Present(kit, random, "unlock.random.OnClose");
    Offer(kit, newBall);
}

}  // namespace Scene
