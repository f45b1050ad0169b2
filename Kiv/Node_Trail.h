#pragma once

#include "Kiv/Base.h"

namespace Kiv::Node_Trail {

/// Turns the trail on; with `clear`, drops its points first.
void EnableTrail(Base* node, bool clear);
void DisableTrail(Base* node);
void ClearTrail(Base* node);

}  // namespace Kiv::Node_Trail
