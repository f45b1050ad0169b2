#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// A picture cut from a texture (the whole texture unless a region is given).
struct Sprite {
    const Texture* texture = nullptr;
    /// Region of the texture in pixels: x, y, width, height (all zero: the whole texture).
    Vec4 region{0.0f};
    /// Native size in canvas units (UI images resize to it).
    Vec2 nativeSize{0.0f};
    /// Canvas units per world unit: a sprite renderer draws nativeSize / pixelsPerUnit.
    float pixelsPerUnit = 100.0f;

    /// The size of the sprite's bounds in world units.
    Vec2 WorldSize() const { return nativeSize / pixelsPerUnit; }
};

}  // namespace Engine
