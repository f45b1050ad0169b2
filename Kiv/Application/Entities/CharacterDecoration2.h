#pragma once

#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// A speed streak streaming past the camera while the ball falls fast; keeps its own colours.
class CharacterDecoration2 : public Element {
public:
    void OnCreate() override {}
    void OnDestroy() override {}
    void UpdateColor() override {}
};

}  // namespace Kiv::Application::Entities
