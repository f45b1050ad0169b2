#pragma once

#include "Kiv/Application/TrackGeometry.h"
#include <cstdint>
#include <string>

#include "Engine/Physics/Volume.h"
#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// What plates and finish plates share: the two volumes the ball lands on, spanning a chain,
/// the speed a landing ball takes, the generator step and the texture shown.
class PlateBase : public Element {
public:
    /// Length of one plate along its local z; a chain of n plates is n of these long.
    static constexpr float kLength = TrackGeometry::kPlateLength;

    /// The two volumes, in the plate's local space; the template decides which is the trigger
    /// and which is solid.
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
    virtual void UpdateTexture() = 0;

    /// The texture resource of a plate skin: "Plates/" followed by the decimal digits of `skin`.
    static std::string SkinTexture(int32_t skin) { return "Plates/" + std::to_string(skin); }

protected:
    /// Shows the texture resource of `skin` (SkinTexture).
    void ShowSkin(int32_t skin);
};

}  // namespace Kiv::Application::Entities
