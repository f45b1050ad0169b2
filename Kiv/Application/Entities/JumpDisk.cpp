/*
 * Places a created jump disk under the world root and colours its mesh material directly.
 */
#include "Kiv/Application/Entities/JumpDisk.h"

#include "Kiv/Application/Control.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Material_Color.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"

namespace Kiv::Application::Entities {

void JumpDisk::OnCreate() {
    Node_Misc::SetParent(this, controller->environment->parent, false);
    UpdateTexture();
}

// Replaces the base colouring that Element::Tick calls each frame, so the winter colour wins over
// the scheme's while isChr holds.
void JumpDisk::UpdateColor() {
    Material_Color::SetColor(&meshRender->material,
                             controller->isChr ? controller->chrColor : Node_Color::GetColor(controller->control));
}

}  // namespace Kiv::Application::Entities
