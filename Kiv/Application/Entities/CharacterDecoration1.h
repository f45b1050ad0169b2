#pragma once

#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// An effect piece around the ball; keeps its own colours.
class CharacterDecoration1 : public Element {
public:
    void OnCreate() override {}
    void OnDestroy() override {}
    void UpdateColor() override {}
};

}  // namespace Kiv::Application::Entities
