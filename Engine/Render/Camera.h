#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

struct Texture;

/// A perspective camera looking along its object's +z.
class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rgba backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    /// Renders into this texture instead of the screen when set.
    Texture* renderTexture = nullptr;
    /// Among several cameras rendering to the screen, higher depths draw later.
    int32_t depth = 0;
    bool enabled = true;
};

}  // namespace Engine
