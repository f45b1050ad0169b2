#pragma once

#include <vector>

#include "Engine/Backends/Gles3/GlInstances.h"
#include "Engine/Backends/Gles3/GlResources.h"
#include "Engine/Render/RenderSettings.h"

namespace Engine {

class Camera;
class Component;
class MeshRenderer;
class Scene;

/// The 3D pass: each enabled camera drawing to the screen (by depth), the first clearing to
/// its background colour. Opaque meshes first, in runs of copies of one mesh; then everything blended (faded meshes,
/// sprites, 3D texts, particles, quad fields, trails, lines) by sorting order, then back to front.
/// Our world is left-handed (z forward); the view matrix mirrors z into GL's right-handed eye
/// space, which also turns outward faces clockwise on screen.
class WorldPass {
public:
    explicit WorldPass(GlResources& resources);
    void Draw(const Scene& scene, const Vec2& pixels);

private:
    enum class Kind { MESH, SPRITE, TEXT, PARTICLES, QUADS, TRAIL, LINE };
    struct Blended {
        Kind kind;
        const Component* part;
        int32_t order;
        float distance;
        /// Place in the collected list: equal keys keep their scene order.
        int32_t sequence;
    };

    void DrawCamera(const Scene& scene, const Camera& camera, const Vec2& pixels, bool first);
    void Collect(const Scene& scene);
    /// Makes one of the lit mesh programs current with this camera's view, light and fog.
    template <typename Uniforms>
    void UseLit(const GlProgram& program, const Uniforms& uniforms);
    /// Every opaque mesh as instances, one draw per run of the same mesh, texture and winding.
    void DrawOpaque();
    void DrawMesh(const MeshRenderer& renderer, bool blended);
    void DrawBlended(const Blended& item);
    void UseFlat(GLuint texture, bool additive);

    GlResources& gl;
    RenderSettings settings;
    Mat4 viewProjection{1.0f};
    Vec3 eye{0.0f};
    Vec3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
    std::vector<const MeshRenderer*> opaque;
    /// The opaque meshes of this frame in drawing order: sorted by mesh, winding and texture.
    struct OpaqueDraw {
        uint64_t key;
        int32_t sequence;
        GLuint texture;
    };
    std::vector<OpaqueDraw> opaqueOrder;
    std::vector<MeshInstance> opaqueInstances;
    GlInstances instances;
    std::vector<Blended> blended;
};

}  // namespace Engine
