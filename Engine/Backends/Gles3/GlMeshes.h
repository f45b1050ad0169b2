#pragma once

#include <array>

#include <epoxy/gl.h>

#include "Engine/Backends/Gles3/GlCounters.h"
#include "Engine/Backends/Gles3/GlInstances.h"
#include "Engine/Render/MeshRenderer.h"

namespace Engine {

/// The built-in meshes uploaded once, each with its own vertex array.
class GlMeshes {
public:
    explicit GlMeshes(GlCounters& counters);
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    /// Binds the mesh's vertex array and draws its triangles.
    void Draw(MeshKind kind) const;
    /// Draws `count` copies of the mesh with the instanced program, reading instances `first`
    /// onwards from `instances` (a GlInstances buffer).
    void DrawInstances(MeshKind kind, GLuint instances, int32_t first, int32_t count) const;

private:
    static constexpr std::size_t kKinds = 7;
    struct Uploaded {
        GLuint vertexArray = 0;
        /// The same mesh with the per-instance attributes of the instanced program.
        GLuint instancedArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    std::array<Uploaded, kKinds> meshes{};
    GlCounters& counters;
};

}  // namespace Engine
