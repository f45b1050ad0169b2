#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Anything that draws the object: meshes, sprites, trails, lines and particles.
class Renderer : public Component {
public:
    bool enabled = true;
    Material material;
    /// Within one pass, higher orders draw later (over lower ones). A solid mesh above 0 draws
    /// with the see-through ones, after those of lower orders: over its own trail, say.
    int32_t sortingOrder = 0;
};

}  // namespace Engine
