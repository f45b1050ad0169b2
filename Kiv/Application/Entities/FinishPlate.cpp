#include "Kiv/Application/Entities/FinishPlate.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Node_Misc.h"

namespace Kiv::Application::Entities {

void FinishPlate::EnableColliders(int32_t plates) { SpanColliders(collider1, collider2, plates); }

void FinishPlate::DisableColliders() { Entities::DisableColliders(collider1, collider2); }

void FinishPlate::UpdateTexture() {
    texture = PlateTexturePath(controller->environment->index.plate);
    Node_Misc::SetTexture(this, texture);
}

void FinishPlate::OnCreate() {
    Node_Misc::SetParent(this, controller->environment->parent, false);
    UpdateTexture();
}

}  // namespace Kiv::Application::Entities
