#pragma once

#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// A piece of the landing splash; keeps its own colours.
class CharacterDecoration3 : public Element {
public:
    /// The visible stretched piece.
    Node* element = nullptr;

    void OnCreate() override {}
    void OnDestroy() override {}
    void UpdateColor() override {}
};

}  // namespace Kiv::Application::Entities
