#pragma once

#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// Base of the ball: an element that keeps its own colours (its skin).
class Ball : public Element {
public:
    void OnCreate() override {}
    void OnDestroy() override {}
    void UpdateColor() override {}
};

}  // namespace Kiv::Application::Entities
