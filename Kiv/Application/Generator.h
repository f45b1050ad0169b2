#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Application {

/// The track generator driver: builds the staircase ahead of the camera.
class Generator : public Entity {
public:
    virtual void OnMenu() {}
    virtual void OnGame() {}
    virtual void UpdateMenu() {}
    virtual void UpdateGame() {}
};

}  // namespace Kiv::Application
