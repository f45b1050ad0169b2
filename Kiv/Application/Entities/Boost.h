#pragma once

#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// A plate's speed pad (tag "BOOST"); a fixed child of its plate. Takes the scheme's colour.
class Boost : public Element {
public:
    void OnCreate() override {}
    void OnDestroy() override {}
};

}  // namespace Kiv::Application::Entities
