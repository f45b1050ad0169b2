#pragma once

#include "Kiv/Entities/Text.h"

namespace Kiv::Entities {

/// A frames-per-second read-out, refreshed after every `frames` frames.
class ComponentFrames : public Text {
public:
    /// Frames since the last display.
    float count = 0.0f;
    /// Seconds since the last display.
    float time = 0.0f;
    /// Frames between two displays.
    float frames = 30.0f;

    void Tick() override;
};

}  // namespace Kiv::Entities
