#pragma once

#include <cstdint>
#include <string>

#include "Engine/Physics/Volume.h"
#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

class Boost;
class Trampoline;

/// Enables both plate volumes and stretches them over `plates` plates of Plate::kLength along
/// local z (collider1 0.8 below collider2); shared by plates and finish plates.
void SpanColliders(Engine::BoxVolume* collider1, Engine::BoxVolume* collider2, int32_t plates);
/// Disables both plate volumes.
void DisableColliders(Engine::BoxVolume* collider1, Engine::BoxVolume* collider2);
/// "Plates/" followed by the decimal digits of `skin`.
std::string PlateTexturePath(int32_t skin);

/// A landing plate of the track. The first plate of a chain carries the chain's speed and the
/// two volumes the ball lands on, stretched over the whole chain; the others keep theirs
/// disabled. A plate arrives from its pool bare: its trampoline and boost pad are destroyed
/// until the generator creates them.
class Plate : public Element {
public:
    /// Length of one plate along z; a chain of n plates is n of these long.
    static constexpr float kLength = 15.63f;

    /// Fixed child ramp, created on chosen plates by the generator.
    Trampoline* trampoline = nullptr;
    /// Fixed child speed pad, likewise.
    Boost* boost = nullptr;
    /// The two volumes, in the plate's local space; the template decides which is the trigger
    /// (tag "PLATE") and which is solid.
    Engine::BoxVolume* collider1 = nullptr;
    Engine::BoxVolume* collider2 = nullptr;
    /// Forward speed a ball landing on this plate takes (first plate of a chain only).
    double speed = 0.0;
    /// The generator step that placed the plate, shared by every plate of that step.
    int32_t index = 0;
    /// The texture resource the plate shows ("Plates/<skin>", "Plates/2026", "Plates/2027").
    std::string texture;

    /// Enables both volumes spanning `index` plates: collider1 centre (0, -0.8, L / 2) and
    /// collider2 centre (0, 0, L / 2), both of size (6, 2, L), with L = index x kLength.
    virtual void EnableColliders(int32_t index);
    virtual void DisableColliders();
    virtual void SetSpeed(double value) { speed = value; }
    virtual double GetSpeed() const { return speed; }
    virtual void SetIndex(int32_t value) { index = value; }
    virtual int32_t GetIndex() const { return index; }
    /// The winter texture while the controller's isChr, else the slope texture while
    /// isSlopeMode, else the environment's plate skin.
    virtual void UpdateTexture();

    /// Moves under the world root keeping its local placement, drops its trampoline and boost
    /// pad, and picks its texture.
    void OnCreate() override;
    void OnDestroy() override {}
    /// The winter colour while isChr, else the scheme's colour.
    void UpdateColor() override;
};

}  // namespace Kiv::Application::Entities
