/*
 * Sends a button the whole event sequence of a tap through its pointer interface, and tests
 * whether a button can take one.
 */
#include "App/ButtonPress.h"

#include "Engine/Scene/GameObject.h"
#include "Kiv/Entities/Button.h"

namespace App {

void PressButton(Kiv::Entities::Button& button) {
    Engine::PointerReceiver& pointer = button;
    pointer.OnPointerEnter({});
    pointer.OnPointerDown({});
    pointer.OnPointerUp({});
    pointer.OnPointerClick({});
    pointer.OnPointerExit({});
}

bool Pressable(const Kiv::Entities::Button* button) {
    // Null is ruled out first because both later tests dereference the button.
    return button != nullptr && button->gameObject->ActiveInHierarchy() && button->IsInteractable();
}

}  // namespace App
