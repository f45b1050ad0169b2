#pragma once

#include "Kiv/Base.h"

namespace Kiv::Node_Progress {

/// The UI image's fill amount (0..1); 0 without an image.
float GetProgress(const Base* node);
void SetProgress(Base* node, double value);

}  // namespace Kiv::Node_Progress
