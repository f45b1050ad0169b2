#pragma once

#include "Engine/Backends/Gles3/GlProgram.h"
#include "Engine/Core/MathTypes.h"

namespace Engine {

class RenderSettings;

/// The uniforms of linear fog, found in both programs.
struct FogUniforms {
    GLint fog = -1, fogColor = -1, fogStart = -1, fogEnd = -1, cameraPosition = -1;
    /// Fog from `settings` as seen from `eye`; `on` false switches it off (the UI).
    void Apply(const RenderSettings& settings, bool on, const Vec3& eye) const;
};

/// The uniforms of the directional light and the ambient light.
struct LightUniforms {
    GLint lightDirection = -1, lightColor = -1, ambient = -1;
    void Apply(const RenderSettings& settings) const;
};

/// The programs every draw uses, with their uniform locations looked up once.
/// Lit meshes: model, normal matrix, material colour and texture, one directional light plus
/// ambient, linear fog; `meshes` is the same program drawing many copies of one mesh at once,
/// with model, normal matrix, colour and lighting switch per instance. Flat vertices (sprites,
/// particles, trails, lines, UI, text): position, uv and colour per vertex, times a tint and a
/// texture, with optional fog. `canvas` draws the UI's flat vertices: their colour times the
/// texture and nothing else, since the UI has no fog, tint or added light, which keeps the
/// software rasteriser's per-pixel work for the large UI areas small.
struct GlShaders {
    GlShaders();

    GlProgram mesh;
    struct {
        GLint viewProjection, model, normalMatrix, color, texture, lit;
        LightUniforms light;
        FogUniforms fog;
    } meshUniforms{};

    GlProgram meshes;
    struct {
        GLint viewProjection, texture;
        LightUniforms light;
        FogUniforms fog;
    } meshesUniforms{};

    GlProgram flat;
    struct {
        GLint viewProjection, tint, texture, additive;
        FogUniforms fog;
    } flatUniforms{};

    GlProgram canvas;
    struct {
        GLint viewProjection, texture;
    } canvasUniforms{};
};

}  // namespace Engine
