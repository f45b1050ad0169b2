/*
 * Switches a node's trail renderer on or off and empties it; nodes without one are left alone.
 */
#include "Kiv/Node_Trail.h"

namespace Kiv::Node_Trail {

void EnableTrail(Base* node, bool clear) {
    auto* trail = node->components.trailRenderer;
    if (trail == nullptr) return;
    trail->enabled = true;
    if (clear) ClearTrail(node);
}

void DisableTrail(Base* node) {
    // Disabling does not call Clear; use ClearTrail for that.
    if (auto* trail = node->components.trailRenderer) trail->enabled = false;
}

void ClearTrail(Base* node) {
    if (auto* trail = node->components.trailRenderer) trail->Clear();
}

}  // namespace Kiv::Node_Trail
