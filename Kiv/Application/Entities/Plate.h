#pragma once

#include "Kiv/Application/Entities/PlateBase.h"

namespace Kiv::Application::Entities {

class Boost;
class Trampoline;

/// A landing plate of the track. The first plate of a chain carries the chain's speed and the
/// two volumes the ball lands on, stretched over the whole chain; the others keep theirs
/// disabled. A plate arrives from its pool bare: its trampoline and boost pad are destroyed
/// until the generator creates them.
class Plate : public PlateBase {
public:
    /// The skins of the slope tracks (styles 4 to 6) and of the winter track (style 7).
    static constexpr int32_t kSlopeTexture = 2026;
    static constexpr int32_t kWinterTexture = 2027;

    /// Fixed child ramp, created on chosen plates by the generator.
    Trampoline* trampoline = nullptr;
    /// Fixed child speed pad, likewise.
    Boost* boost = nullptr;

    /// The winter texture while the controller's isChr, else the slope texture while
    /// isSlopeMode, else the environment's plate skin.
    void UpdateTexture() override;

    /// Moves under the world root keeping its local placement, drops its trampoline and boost
    /// pad, and picks its texture.
    void OnCreate() override;
    void OnDestroy() override {}
    /// The winter colour while isChr, else the scheme's colour.
    void UpdateColor() override;
};

}  // namespace Kiv::Application::Entities
