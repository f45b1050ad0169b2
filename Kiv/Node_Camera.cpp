/*
 * Adjusts a node's camera; a node without one is left unchanged, but the node pointer itself must
 * be valid.
 */
#include "Kiv/Node_Camera.h"

namespace Kiv::Node_Camera {

void SetField(Base* node, double value) {
    if (auto* camera = node->components.camera) camera->fieldOfView = static_cast<float>(value);
}

void SetRenderTexture(Base* node, Engine::Texture* texture) {
    if (auto* camera = node->components.camera) camera->renderTexture = texture;
}

}  // namespace Kiv::Node_Camera
