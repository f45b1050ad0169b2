/*
 * Builds the two full-screen covers: a dark one behind the screens and a white one for
 * transitions. Both come from FullScreen, which stretches a group and its one picture over the
 * canvas and leaves the group at alpha 0, so fading the group fades the whole cover.
 */
#include "Scene/Screens/BackdropLayout.h"

#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Kiv/Entity.h"

namespace Scene {

namespace {

// A group stretched over the whole canvas holding one plain picture, clear at start.
Kiv::Entity* FullScreen(UiKit& kit, Engine::GameObject* canvas, const char* name, const Engine::Rgba& color,
                        bool created) {
    Engine::GameObject* group = kit.Group(name, canvas, {.size = {0.0f, 0.0f}});
    auto* rect = group->Get<Engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    group->Get<Engine::CanvasGroup>()->alpha = 0.0f;
    Engine::GameObject* fill = kit.Picture("Fill", group, "", color, {.size = {0.0f, 0.0f}});
    auto* fillRect = fill->Get<Engine::RectTransform>();
    fillRect->anchorMin = {0.0f, 0.0f};
    fillRect->anchorMax = {1.0f, 1.0f};
    return kit.Node(group, created);
}

}  // namespace

Kiv::Entity* BuildBackdrop(UiKit& kit, Engine::GameObject* canvas) {
    return FullScreen(kit, canvas, "Backdrop", {0.04f, 0.05f, 0.1f, 1.0f}, true);
}

Kiv::Entity* BuildForeground(UiKit& kit, Engine::GameObject* canvas) {
    Kiv::Entity* cover = FullScreen(kit, canvas, "Foreground", UiKit::kWhite, false);
    // Relies on the fill picture being the group's first child. Only the foreground sets this
    // flag, which makes it take touches.
    cover->gameObject->Children().front()->Get<Engine::Image>()->raycastTarget = true;
    return cover;
}

}  // namespace Scene
