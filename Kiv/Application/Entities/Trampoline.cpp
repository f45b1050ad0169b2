/*
 * Passes the control node's colour to the ramp's visible part, or does nothing when none is set.
 */
#include "Kiv/Application/Entities/Trampoline.h"

#include "Kiv/Application/Control.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Node_Color.h"

namespace Kiv::Application::Entities {

void Trampoline::UpdateColor() {
    if (element != nullptr) Node_Color::SetColor(element, Node_Color::GetColor(controller->control));
}

}  // namespace Kiv::Application::Entities
