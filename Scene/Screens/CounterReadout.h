#pragma once

#include <climits>
#include <cstdint>

#include "Engine/Core/Function.h"
#include "Engine/Scene/Behaviour.h"

namespace Kiv::Entities {
class Text;
}

namespace Scene {

/// Keeps a label showing a number of the game (the best score, the gems) while the label is
/// on screen; it rewrites the text only when the number changed.
class CounterReadout : public Engine::Behaviour {
public:
    Kiv::Entities::Text* text = nullptr;
    /// Reads the number; set by the scene builder.
    Engine::Function<int32_t(), 16> read;

    void Begin() override { Tick(); }
    void Tick() override;
    /// A label shown again repaints at once, even when its number is the same.
    void OnActivated() override { shown = INT32_MIN; }

private:
    int32_t shown = INT32_MIN;
};

}  // namespace Scene
