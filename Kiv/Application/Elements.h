#pragma once

#include <vector>

#include "Kiv/Entity.h"
#include "Kiv/Pool.h"

namespace Kiv::Application {

/// The world pools (plates, pickups, decorations, effects).
class Elements : public Entity {
public:
    /// The pools, in the order they are cleared, paused and resumed.
    std::vector<Pool*> pools;

    /// Empties every pool.
    virtual void Clear();
    /// Freezes / thaws every live element of every pool.
    virtual void Pause();
    virtual void Resume();
};

}  // namespace Kiv::Application
