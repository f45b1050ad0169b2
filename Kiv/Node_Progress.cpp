/*
 * Exposes the UI image's fill amount; the setter stores the value unclamped, and does nothing
 * without an image.
 */
#include "Kiv/Node_Progress.h"

namespace Kiv::Node_Progress {

float GetProgress(const Base* node) {
    const auto* image = node->components.imageRenderer;
    return image != nullptr ? image->fillAmount : 0.0f;
}

void SetProgress(Base* node, double value) {
    if (auto* image = node->components.imageRenderer) image->fillAmount = static_cast<float>(value);
}

}  // namespace Kiv::Node_Progress
