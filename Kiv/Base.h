#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Kiv/Components.h"

namespace Kiv {

/// Root of the framework's behaviours: caches the object's parts once, so the property and
/// animation families can act on whichever part the object has.
class Base : public Engine::Behaviour {
public:
    Components components;

    /// Fills `components`; a part added later is not seen.
    void Initialize() override;
    /// A copy of the cached record.
    virtual Components GetComponents() const { return components; }
};

}  // namespace Kiv
