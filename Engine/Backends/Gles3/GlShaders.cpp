/*
 * Holds the GLSL sources of the four programs, links them, and sends fog and light settings to
 * them. The two mesh programs are glued together from a head, which says where the model matrix,
 * colour and the rest come from, and a shared body that reads them through macros. The constructor
 * links all four and looks up their uniform locations, after which the passes need no lookups by
 * name. The Apply methods write to whichever program is current, so the program that owns the
 * locations has to be in use first.
 */
#include "Engine/Backends/Gles3/GlShaders.h"

#include <string>

#include "Engine/Render/RenderSettings.h"

namespace Engine {

namespace {

// The lit mesh program comes in two forms that share their code: one object per draw (model,
// normal matrix, colour and lighting switch as uniforms), and many per draw (the same as
// per-instance attributes, passed on unchanged, so both draw the same pixels).
const char* kMeshVertexOne = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#define MODEL uModel
#define NORMAL_MATRIX uNormalMatrix
)";

// A matrix attribute takes one location per column, so aModel fills 3 to 6 and aNormalMatrix 7 to
// 9, which makes 10 the first free one for aColor. The vertex array that feeds the instances has
// to use the same numbers.
const char* kMeshVertexMany = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in float aLit;
flat out vec4 vColor;
flat out float vLit;
#define MODEL aModel
#define NORMAL_MATRIX aNormalMatrix
)";

// Has no #version line because that must come first in a shader, and the head placed before this
// body supplies it. The normal may leave here at any length; the fragment shader normalises it
// after interpolation.
const char* kMeshVertexBody = R"(
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = MODEL * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = NORMAL_MATRIX * aNormal;
    vUv = aUv;
#ifdef INSTANCED
    vColor = aColor;
    vLit = aLit;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragmentOne = R"(#version 300 es
precision highp float;
uniform vec4 uColor;
uniform float uLit;
#define COLOR uColor
#define LIT uLit
)";

// The names, types and flat qualifiers match the outputs of the instanced vertex head. Each corner
// of an instance carries the same values, so there is nothing to interpolate.
const char* kMeshFragmentMany = R"(#version 300 es
precision highp float;
flat in vec4 vColor;
flat in float vLit;
#define COLOR vColor
#define LIT vLit
)";

// LIT 0 makes the light factor 1, leaving texture times colour as it is. The light direction
// points away from the light, hence its minus sign. Fog from 10 to 30 at distance 15 gives clear =
// 15 / 20 = 0.75, so a quarter of the fog colour is mixed in; the 0.0001 floor avoids dividing by
// zero when start and end are equal. Alpha is touched by neither.
const char* kMeshFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uCameraPosition;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv) * COLOR;
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    vec3 light = mix(vec3(1.0), uAmbient + uLightColor * diffuse, LIT);
    vec3 rgb = c.rgb * light;
    float distance = length(vWorld - uCameraPosition);
    float clear = clamp((uFogEnd - distance) / max(uFogEnd - uFogStart, 0.0001), 0.0, 1.0);
    rgb = mix(rgb, mix(uFogColor, rgb, clear), uFog);
    outColor = vec4(rgb, c.a);
}
)";

// Positions arrive already in world space, so there is no model matrix and fog can measure from
// aPosition directly.
const char* kFlatVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// uAdditive has to agree with the blend function in force. At clear 0.25 a blended pixel of alpha
// 0.8 keeps that alpha and turns three quarters fog colour, while an added one keeps its colour
// and drops to alpha 0.2.
const char* kFlatFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uTint;
uniform sampler2D uTexture;
uniform float uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uCameraPosition;
uniform float uAdditive;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor * uTint;
    float distance = length(vWorld - uCameraPosition);
    float clear = mix(1.0, clamp((uFogEnd - distance) / max(uFogEnd - uFogStart, 0.0001), 0.0, 1.0), uFog);
    // Fog hides blended colour behind the fog colour; added light simply fades out.
    vec3 rgb = mix(mix(uFogColor, c.rgb, clear), c.rgb, uAdditive);
    outColor = vec4(rgb, c.a * mix(1.0, clear, uAdditive));
}
)";

const char* kCanvasFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

// Fog needs both the caller's switch and the setting. The other values are sent even when it is
// off, since a factor of 0 cancels them in the shader.
void FogUniforms::Apply(const RenderSettings& settings, bool on, const Vec3& eye) const {
    glUniform1f(fog, on && settings.fog ? 1.0f : 0.0f);
    glUniform3f(fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    glUniform1f(fogStart, settings.fogStart);
    glUniform1f(fogEnd, settings.fogEnd);
    glUniform3f(cameraPosition, eye.x, eye.y, eye.z);
}

// The shaders take the direction as unit length without normalising it. A zero vector cannot be
// normalised, so it becomes straight down.
void LightUniforms::Apply(const RenderSettings& settings) const {
    const Vec3 direction =
        glm::length(settings.lightDirection) > 0.0f ? glm::normalize(settings.lightDirection) : Vec3(0.0f, -1.0f, 0.0f);
    glUniform3f(lightDirection, direction.x, direction.y, direction.z);
    glUniform3f(lightColor, settings.lightColor.r, settings.lightColor.g, settings.lightColor.b);
    glUniform3f(ambient, settings.ambientColor.r, settings.ambientColor.g, settings.ambientColor.b);
}

// Each joined string is a temporary that lives until its program's constructor returns, long
// enough for c_str(). INSTANCED is defined between head and body, after the #version line and
// before the #ifdef that tests it.
GlShaders::GlShaders()
    : mesh("mesh", (std::string(kMeshVertexOne) + kMeshVertexBody).c_str(),
           (std::string(kMeshFragmentOne) + kMeshFragmentBody).c_str()),
      meshes("meshes", (std::string(kMeshVertexMany) + "#define INSTANCED\n" + kMeshVertexBody).c_str(),
             (std::string(kMeshFragmentMany) + kMeshFragmentBody).c_str()),
      flat("flat", kFlatVertex, kFlatFragment),
      // The flat vertices' own program, whose world position the canvas does not read.
      canvas("canvas", kFlatVertex, kCanvasFragment) {
    auto fogOf = [](const GlProgram& program) {
        return FogUniforms{program.Uniform("uFog"), program.Uniform("uFogColor"), program.Uniform("uFogStart"),
                           program.Uniform("uFogEnd"), program.Uniform("uCameraPosition")};
    };
    auto lightOf = [](const GlProgram& program) {
        return LightUniforms{program.Uniform("uLightDirection"), program.Uniform("uLightColor"), program.Uniform("uAmbient")};
    };
    // These lists are filled by position and the locations are all GLint, so their order must
    // follow the struct's fields; two swapped entries would still compile.
    meshUniforms = {mesh.Uniform("uViewProjection"),
                    mesh.Uniform("uModel"),
                    mesh.Uniform("uNormalMatrix"),
                    mesh.Uniform("uColor"),
                    mesh.Uniform("uTexture"),
                    mesh.Uniform("uLit"),
                    lightOf(mesh),
                    fogOf(mesh)};
    meshesUniforms = {meshes.Uniform("uViewProjection"), meshes.Uniform("uTexture"), lightOf(meshes), fogOf(meshes)};
    flatUniforms = {flat.Uniform("uViewProjection"), flat.Uniform("uTint"), flat.Uniform("uTexture"), flat.Uniform("uAdditive"),
                    fogOf(flat)};
    canvasUniforms = {canvas.Uniform("uViewProjection"), canvas.Uniform("uTexture")};
}

}  // namespace Engine
