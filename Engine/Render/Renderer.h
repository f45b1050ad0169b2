#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Anything that draws the object: meshes, sprites, trails, lines and particles.
class Renderer : public Component {
public:
    bool enabled = true;
    Material material;
    /// Within one pass, higher orders draw later (over lower ones).
    int32_t sortingOrder = 0;
};

}  // namespace Engine
