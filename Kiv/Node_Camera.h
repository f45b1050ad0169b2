#pragma once

#include "Engine/Render/Texture.h"
#include "Kiv/Base.h"

namespace Kiv::Node_Camera {

/// The camera's vertical field of view, in degrees.
void SetField(Base* node, double value);
/// The camera renders into `texture`; null renders to the screen.
void SetRenderTexture(Base* node, Engine::Texture* texture);

}  // namespace Kiv::Node_Camera
