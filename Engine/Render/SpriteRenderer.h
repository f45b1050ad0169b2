#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// Draws a sprite as a flat quad in the world, facing -z.
class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    /// Drawn size in world units; zero means the sprite's world size.
    Vec2 size{0.0f};
    Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
    /// The size drawn: `size`, or the sprite's world size when `size` is zero.
    Vec2 DrawnSize() const {
        if (size != Vec2(0.0f) || sprite == nullptr) return size;
        return sprite->WorldSize();
    }
};

}  // namespace Engine
