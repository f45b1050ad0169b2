#pragma once

#include "Kiv/Entity.h"

namespace Kiv::Application::Entities {

/// The ball. Alive while its node is created.
class Character : public Entity {
public:
    virtual void OnMenu() {}
    virtual void OnGame() {}
    virtual void OnLose() {}
    virtual void UpdateGame() {}
};

}  // namespace Kiv::Application::Entities
