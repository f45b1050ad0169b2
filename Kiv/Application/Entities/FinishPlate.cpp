/*
 * Places a created finish plate under the world root and gives it the environment's plate skin,
 * with no special case for winter or slope tracks.
 */
#include "Kiv/Application/Entities/FinishPlate.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Node_Misc.h"

namespace Kiv::Application::Entities {

void FinishPlate::UpdateTexture() { ShowSkin(controller->environment->index.plate); }

void FinishPlate::OnCreate() {
    Node_Misc::SetParent(this, controller->environment->parent, false);
    UpdateTexture();
}

}  // namespace Kiv::Application::Entities
