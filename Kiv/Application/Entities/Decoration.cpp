#include "Kiv/Application/Entities/Decoration.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Position.h"

namespace Kiv::Application::Entities {

void Decoration::OnCreate() {
    Node_Misc::SetParent(this, controller->environment->parent, false);
    element->Create(true);
    const float top = Math::Probably(20) ? Math::Random(0.05f, 0.07f) : 0.02f;
    Node_Position::SetPosition(element, 0.0, Math::Random(-0.01f, top), 0.0);
}

void Decoration::UpdateColor() { Node_Color::SetColor(element, controller->environment->GetBackgroundColor()); }

}  // namespace Kiv::Application::Entities
