#pragma once

#include <cstdint>
#include <string>

#include "Engine/Physics/Volume.h"
#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// The plate that ends a NORMAL level; the ball winning on it is tagged "FINISH". It always
/// shows the environment's plate skin and takes the scheme's colour.
class FinishPlate : public Element {
public:
    Engine::BoxVolume* collider1 = nullptr;
    Engine::BoxVolume* collider2 = nullptr;
    double speed = 0.0;
    /// The generator step that placed the plate.
    int32_t index = 0;
    /// The texture resource the plate shows ("Plates/<skin>").
    std::string texture;

    /// As Plate::EnableColliders (nothing calls it on a finish plate).
    virtual void EnableColliders(int32_t index);
    virtual void DisableColliders();
    virtual void SetSpeed(double value) { speed = value; }
    virtual double GetSpeed() const { return speed; }
    virtual void SetIndex(int32_t value) { index = value; }
    virtual int32_t GetIndex() const { return index; }
    virtual void UpdateTexture();

    /// Moves under the world root keeping its local placement and picks its texture.
    void OnCreate() override;
    void OnDestroy() override {}
};

}  // namespace Kiv::Application::Entities
