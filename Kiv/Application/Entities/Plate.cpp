#include "Kiv/Application/Entities/Plate.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"

namespace Kiv::Application::Entities {

void Plate::UpdateTexture() {
    if (controller->isChr)
        ShowSkin(kWinterTexture);
    else if (controller->isSlopeMode)
        ShowSkin(kSlopeTexture);
    else
        ShowSkin(controller->environment->index.plate);
}

void Plate::OnCreate() {
    Node_Misc::SetParent(this, controller->environment->parent, false);
    // A recycled plate starts bare; the generator adds the ramp and the pad where it wants them.
    trampoline->Destroy(true);
    boost->Destroy(true);
    UpdateTexture();
}

void Plate::UpdateColor() {
    if (controller->isChr)
        Node_Color::SetColor(this, controller->chrColor);
    else
        Element::UpdateColor();
}

}  // namespace Kiv::Application::Entities
