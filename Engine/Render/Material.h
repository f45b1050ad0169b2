#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// A renderer's own material: its colour ("_Color") and main texture.
struct Material {
    Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    const Texture* mainTexture = nullptr;
    /// Drawn without light (UI meshes, streaks, effects).
    bool unlit = false;
    /// Adds its colour to what is behind (glows, sparks) instead of blending over it.
    bool additive = false;
    /// Drawn solid whatever its colour's alpha says: the track's pieces take the colour
    /// scheme's carrier colour, whose alpha is 0, and must still show.
    bool opaque = false;
};

}  // namespace Engine
