#pragma once

#include "Kiv/Node.h"

namespace Kiv::Audio {

/// Moves its own object under `parent` at start, keeping its local placement (sound sources
/// that must follow another object).
class Node : public Kiv::Node {
public:
    Kiv::Node* parent = nullptr;
    void OnStart() override;
};

}  // namespace Kiv::Audio
