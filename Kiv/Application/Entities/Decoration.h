#pragma once

#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// A side decoration beside the track, in the background colour.
class Decoration : public Element {
public:
    /// The visible part, lifted by a small random height so neighbours do not flicker.
    Node* element = nullptr;

    /// Moves under the world root keeping its local placement, creates the visible part and
    /// lifts it to a height in [-0.01, 0.02], or one in 5 times up to [0.05, 0.07].
    void OnCreate() override;
    void OnDestroy() override {}
    /// The visible part takes the environment's background colour. Nothing else paints it, so
    /// the colour is written only when it differs from the one this decoration last wrote.
    void UpdateColor() override;

private:
    Engine::Rgba shownColor;
    bool colorShown = false;  // shownColor is on the visible part (cleared on each create)
};

}  // namespace Kiv::Application::Entities
