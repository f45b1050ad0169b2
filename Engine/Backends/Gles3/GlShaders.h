#pragma once

#include "Engine/Backends/Gles3/GlProgram.h"

namespace Engine {

/// The two programs every draw uses, with their uniform locations looked up once.
/// Lit meshes: model, normal matrix, material colour and texture, one directional light plus
/// ambient, linear fog. Flat vertices (sprites, particles, trails, lines, UI, text): position,
/// uv and colour per vertex, times a tint and a texture, with optional fog.
struct GlShaders {
    GlShaders();

    GlProgram mesh;
    struct {
        GLint viewProjection, model, normalMatrix, color, texture, lit, lightDirection, lightColor, ambient;
        GLint fog, fogColor, fogStart, fogEnd, cameraPosition;
    } meshUniforms{};

    GlProgram flat;
    struct {
        GLint viewProjection, tint, texture, fog, fogColor, fogStart, fogEnd, cameraPosition, additive;
    } flatUniforms{};
};

}  // namespace Engine
