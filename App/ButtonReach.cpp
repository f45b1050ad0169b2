/*
 * Takes the middle of a button's laid-out rectangle to canvas space and asks the router which
 * object lies there.
 */
#include "App/ButtonReach.h"

#include "Engine/Input/PointerRouter.h"
#include "Engine/Render/UiLayout.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Entities/Button.h"

namespace App {

bool IsReachable(const Engine::PointerRouter& router, const Kiv::Entities::Button& button) {
    Engine::GameObject* object = button.gameObject;
    if (!object->ActiveInHierarchy()) return false;
    Engine::UiPlacement placed;
    if (!Engine::UiLayout::Place(*object, router.GetCanvas(), placed)) return false;
    const Engine::Vec4 centre = placed.toCanvas * Engine::Vec4(placed.size.x * 0.5f, placed.size.y * 0.5f, 0.0f, 1.0f);
    Engine::GameObject* hit = router.HitTest(Engine::Vec2(centre.x, centre.y));
    // The topmost object need not be the button's own, so the receiver found from it is compared.
    return hit != nullptr && Engine::PointerRouter::ReceiverOf(hit) == object;
}

}  // namespace App
