#include "App/ButtonPress.h"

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

}  // namespace App
