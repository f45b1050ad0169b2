#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The scene's light and fog, read by the renderer from the first RenderSettings part of the
/// scene (defaults apply without one). Fog is linear in the distance from the camera.
class RenderSettings : public Component {
public:
    bool fog = true;
    Rgba fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// Distances from the camera, in world units, where fog starts and where it is complete.
    float fogStart = 40.0f;
    float fogEnd = 160.0f;
    Rgba ambientColor{0.45f, 0.45f, 0.45f, 1.0f};
    /// The direction the directional light shines in (world space, need not be normalised).
    Vec3 lightDirection{0.3f, -1.0f, 0.5f};
    Rgba lightColor{0.7f, 0.7f, 0.7f, 1.0f};
};

}  // namespace Engine
