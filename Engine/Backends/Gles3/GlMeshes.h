#pragma once

#include <array>

#include <epoxy/gl.h>

#include "Engine/Render/MeshRenderer.h"

namespace Engine {

/// The built-in meshes uploaded once, each with its own vertex array.
class GlMeshes {
public:
    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    /// Binds the mesh's vertex array and draws its triangles.
    void Draw(MeshKind kind) const;

private:
    static constexpr std::size_t kKinds = 7;
    struct Uploaded {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    std::array<Uploaded, kKinds> meshes{};
};

}  // namespace Engine
