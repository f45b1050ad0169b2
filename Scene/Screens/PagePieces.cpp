/*
 * Supplies two pieces for full-screen pages: the coloured backdrop and the round closing button.
 * Both return what the page needs to drive them later.
 */
#include "Scene/Screens/PagePieces.h"

#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entity.h"

namespace Scene {

Kiv::Entity* BuildBackdrop(UiKit& kit, Engine::GameObject* parent, const char* name, bool created) {
    Engine::GameObject* group = kit.Group(name, parent, {.size = {0.0f, 0.0f}});
    kit.Cover(group, 1.0f)->Get<Engine::Image>()->color = kPageColour;
    auto* rect = group->Get<Engine::RectTransform>();
    // Together with the group's zero size, anchors on opposite corners make it fill the parent.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    return kit.Node(group, created);
}

Kiv::Entities::Button* BuildCornerClose(UiKit& kit, Engine::GameObject* page, const char* id, Engine::Action onClick) {
    // The button is placed from this point, on the page's top edge and 220 in from the right.
    Engine::GameObject* corner = kit.Rect("Corner", page, {.anchor = {1.0f, 1.0f}, .position = {-220.0f, 0.0f}});
    Kiv::Entities::Button* close =
        kit.Button(id, corner, "UI/circle", UiKit::kWhite, {.size = {128.0f, 128.0f}}, std::move(onClick));
    kit.Icon(close->gameObject, "UI/cross", UiKit::kInk, 70.0f);
    return close;
}

}  // namespace Scene
