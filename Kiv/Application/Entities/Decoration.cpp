/*
 * Puts a decoration under the world root at a slightly random height and keeps it in the
 * background colour, remembering the last colour written so that unchanged frames skip the write.
 */
#include "Kiv/Application/Entities/Decoration.h"

#include <cstring>

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Position.h"

namespace Kiv::Application::Entities {

void Decoration::OnCreate() {
    // Makes the first UpdateColor after a create write, whatever shownColor still holds from
    // earlier.
    colorShown = false;
    Node_Misc::SetParent(this, controller->environment->parent, false);
    element->Create(true);
    // This draws only the upper bound; the height is drawn below it, so a raised bound can still
    // give a low piece.
    const float top = Math::Probably(20) ? Math::Random(0.05f, 0.07f) : 0.02f;
    Node_Position::SetPosition(element, 0.0, Math::Random(-0.01f, top), 0.0);
}

void Decoration::UpdateColor() {
    const Engine::Rgba color = controller->environment->GetBackgroundColor();
    // Bit for bit: a colour that compares equal but differs in its bits (-0) is still written.
    if (colorShown && std::memcmp(&color, &shownColor, sizeof color) == 0) return;
    Node_Color::SetColor(element, color);
    shownColor = color;
    colorShown = true;
}

}  // namespace Kiv::Application::Entities
