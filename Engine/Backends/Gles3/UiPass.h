#pragma once

#include "Engine/Backends/Gles3/GlResources.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/UiLayout.h"

namespace Engine {

class GameObject;
class Image;
class MeshRenderer;
class ParticleEmitter;
class Scene;
class UIText;

/// The UI pass over the canvas, in hierarchy order (later draws over earlier): images with
/// their fills, texts, particles of emitters inside the UI (in canvas units, around their
/// object's pivot), and meshes marked inUi (lit, with depth among their own triangles).
/// CanvasGroup alphas multiply down the tree; a sub-tree whose alpha reaches 0 is skipped.
/// Quads sharing a texture are drawn together; texts are scissored to their ink.
class UiPass {
public:
    explicit UiPass(GlResources& resources) : gl(resources) {}
    /// Draws the UI into the game's area, `pixels` large with its lower left corner at window
    /// pixel (x, y), the frame's scissor set to that area.
    void Draw(const Scene& scene, GLint x, GLint y, const Vec2& pixels);

private:
    void DrawObject(const GameObject& object, const UiPlacement& placed, float alpha);
    void DrawImage(const Image& image, const UiPlacement& placed, float alpha);
    void DrawText(const UIText& text, const UiPlacement& placed, float alpha);
    void DrawParticles(const ParticleEmitter& emitter, const UiPlacement& placed, float alpha);
    void DrawMesh(const MeshRenderer& mesh, const UiPlacement& placed, bool hasRect, float alpha);
    /// Queues vertices for `texture`, drawing what was queued for another texture first.
    std::vector<FlatVertex>& Batch(GLuint texture);
    void Flush();
    /// Pixels, from the lower left, that grow to hold every point added.
    struct ScissorBox {
        Vec2 low{1e30f}, high{-1e30f};
        template <typename... Points>
        void Add(const Points&... points) {
            ((low = glm::min(low, points), high = glm::max(high, points)), ...);
        }
    };
    /// The window pixel of a point in the placed rectangle's own units.
    Vec2 Pixels(const UiPlacement& placed, const Vec2& local) const;
    /// Draws what is queued, then limits drawing to `box` (widened to whole pixels, within the
    /// frame); false, with nothing changed, when that leaves nothing to draw.
    bool ScissorTo(const ScissorBox& box);

    GlResources& gl;
    Canvas canvas;
    Mat4 projection{1.0f};
    RenderSettings settings;
    GLuint batchTexture = 0;
    /// The game's area (x, y, width, height), the scissor the pass returns to after a narrower one.
    GLint frameScissor[4] = {0, 0, 0, 0};
};

}  // namespace Engine
