#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// What the instanced mesh program reads per copy of a mesh.
struct MeshInstance {
    Mat4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    float lit = 1.0f;
};

/// The frame's mesh instances: filled on the CPU, then uploaded in one go into a buffer sized
/// to them, and drawn in runs of the same mesh (GlMeshes::DrawInstances).
class GlInstances {
public:
    GlInstances();
    ~GlInstances();
    GlInstances(const GlInstances&) = delete;
    GlInstances& operator=(const GlInstances&) = delete;

    /// Empties the list for a new frame (its room is kept).
    void Clear() { staged.clear(); }
    void Add(const MeshInstance& instance) { staged.push_back(instance); }
    int32_t Count() const { return static_cast<int32_t>(staged.size()); }
    /// Sends the list to the GPU; the buffer then holds instance i at index i.
    void Upload();
    GLuint Buffer() const { return buffer; }

private:
    GLuint buffer = 0;
    std::vector<MeshInstance> staged;
};

}  // namespace Engine
