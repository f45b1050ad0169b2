/*
 * Decides whether a component must place more pieces, from how far its next position lies beyond
 * the camera.
 */
#include "Kiv/Application/Generators/Components.h"

#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Generator.h"

namespace Kiv::Application::Generators {

bool Components::State() const {
    if (!active) return false;
    const float camera = controller->cameras.main->gameObject->WorldPosition().z;
    const float root = controller->environment->parent->gameObject->WorldPosition().z;
    // With the camera 500 past the root and a distance of 300, this holds until position.z reaches
    // 800.
    return position.z - (camera - root) < controller->generator->distance;
}

}  // namespace Kiv::Application::Generators
