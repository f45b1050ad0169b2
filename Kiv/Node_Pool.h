#pragma once

#include <cstdint>

#include "Kiv/Node.h"

namespace Kiv::Node_Pool {

/// Stores and returns `index` as the node's pool position.
inline int32_t SetPoolIndex(Node* node, int32_t index) { return node->poolIndex = index; }
inline int32_t GetPoolIndex(const Node* node) { return node->poolIndex; }

}  // namespace Kiv::Node_Pool
