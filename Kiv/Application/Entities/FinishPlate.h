#pragma once

#include <cstdint>
#include <string>

#include "Engine/Physics/Volume.h"
#include "Kiv/Application/Entities/PlateBase.h"

namespace Kiv::Application::Entities {

/// The plate that ends a NORMAL level; the ball winning on it is tagged "FINISH". It always
/// shows the environment's plate skin and takes the scheme's colour.
class FinishPlate : public PlateBase {
public:
    void UpdateTexture() override;

    /// Moves under the world root keeping its local placement and picks its texture.
    void OnCreate() override;
    void OnDestroy() override {}
};

}  // namespace Kiv::Application::Entities
