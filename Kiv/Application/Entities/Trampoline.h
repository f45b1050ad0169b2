#pragma once

#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// A plate's ramp (tag "TRAMPOLINE") that throws the ball up and forward to the next chain; a
/// fixed child of its plate, created and destroyed with it. Takes the scheme's colour.
class Trampoline : public Element {
public:
    /// The visible part, scaled by the generator to the plate's width.
    Node* element = nullptr;

    void OnCreate() override {}
    void OnDestroy() override {}
    /// The scheme's colour goes to the visible part, which draws solid whatever its alpha.
    void UpdateColor() override;
};

}  // namespace Kiv::Application::Entities
