/*
 * Keeps buttons in a map by name and plays a tap on one by calling its pointer handlers directly,
 * with no real touch involved.
 */
#include "Scene/ButtonDirectory.h"

#include "Engine/Core/Fatal.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Entities/Button.h"

namespace Scene {

void ButtonDirectory::Add(const std::string& name, Kiv::Entities::Button* button) {
    KIV_ASSERT(buttons.emplace(name, button).second, "ButtonDirectory: two buttons named '%s'", name.c_str());
}

Kiv::Entities::Button* ButtonDirectory::Find(const std::string& name) const {
    const auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : it->second;
}

bool ButtonDirectory::IsLive(const Kiv::Entities::Button& button) {
    return button.gameObject->ActiveInHierarchy() && button.IsInteractable();
}

// Does not test IsLive itself, so a caller that wants real taps only must ask first.
void ButtonDirectory::Tap(Kiv::Entities::Button& button) {
    Engine::PointerReceiver& pointer = button;
    pointer.OnPointerEnter({});
    pointer.OnPointerDown({});
    pointer.OnPointerUp({});
    pointer.OnPointerClick({});
    pointer.OnPointerExit({});
}

}  // namespace Scene
