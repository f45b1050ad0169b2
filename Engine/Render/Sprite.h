#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// A picture cut from a texture (the whole texture unless a region is given).
struct Sprite {
    const Texture* texture = nullptr;
    /// Region of the texture in pixels: x, y, width, height.
    Vec4 region{0.0f};
    /// Native size in canvas units (UI images resize to it) and world units (sprite renderers).
    Vec2 nativeSize{0.0f};
};

}  // namespace Engine
