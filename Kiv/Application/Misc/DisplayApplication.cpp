/*
 * Fills a promotion tile at creation from one list entry, keeping its id, name and bundle in the
 * tile and drawing label and icon from those copies.
 */
#include "Kiv/Application/Misc/DisplayApplication.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerApplications.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Misc.h"

namespace Kiv::Application::Misc {

void DisplayApplication::OnCreate() {
    Button::OnCreate();
    const ControllerApplications* list = controller->controllers.applications;
    if (list == nullptr || !list->HasApplications()) return;
    const ControllerApplications::Application& entry = list->GetApplication();
    id = entry.id;
    name = entry.name;
    bundle = entry.bundle;
    // The view points into the name member, which must be filled first.
    if (text != nullptr) text->SetData({std::string_view(name)});
    if (icon != nullptr) Node_Misc::SetSprite(icon, bundle);
}

}  // namespace Kiv::Application::Misc
