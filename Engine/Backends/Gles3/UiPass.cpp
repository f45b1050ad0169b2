#include "Engine/Backends/Gles3/UiPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Backends/Gles3/FlatGeometry.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/UIText.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265f;
// Canvas depth range for meshes drawn in the UI: z in -kDepth..kDepth canvas units.
constexpr float kDepth = 2000.0f;

Rgba Faded(const Rgba& c, float alpha) { return Rgba{c.r, c.g, c.b, c.a * alpha}; }

}  // namespace

void UiPass::Draw(const Scene& scene, GLint x, GLint y, const Vec2& pixels) {
    frameScissor[0] = x;
    frameScissor[1] = y;
    frameScissor[2] = static_cast<GLint>(pixels.x);
    frameScissor[3] = static_cast<GLint>(pixels.y);
    canvas = Canvas::ForPixels(pixels);
    const auto& settingsParts = scene.PartsOf<RenderSettings>();
    settings = settingsParts.empty() ? RenderSettings() : *static_cast<const RenderSettings*>(settingsParts.front());
    // Canvas units to clip space: x and y over the canvas, z (forward, away from the viewer) to depth.
    projection = Mat4(1.0f);
    projection[0][0] = 2.0f / canvas.size.x;
    projection[1][1] = 2.0f / canvas.size.y;
    projection[2][2] = 1.0f / kDepth;
    projection[3] = Vec4(-1.0f, -1.0f, 0.0f, 1.0f);

    // No depth clear here: the UI draws without depth, and each UI mesh clears it for itself.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    const auto& u = gl.shaders.canvasUniforms;
    gl.counters.UseProgram(gl.shaders.canvas.Id());
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(u.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    batchTexture = 0;

    UiLayout::Walk(scene, canvas, 1.0f, [&](const GameObject& object, const UiPlacement& placed, float alpha, float& childAlpha) {
        const auto* group = object.Get<CanvasGroup>();
        childAlpha = group != nullptr ? alpha * group->alpha : alpha;
        if (childAlpha <= 0.0f) return false;
        DrawObject(object, placed, childAlpha);
        return true;
    });
    Flush();
}

void UiPass::DrawObject(const GameObject& object, const UiPlacement& placed, float alpha) {
    const bool hasRect = object.Get<RectTransform>() != nullptr;
    for (const auto& part : object.Parts()) {
        if (const auto* image = dynamic_cast<const Image*>(part.get()); image && image->enabled && hasRect)
            DrawImage(*image, placed, alpha);
        else if (const auto* text = dynamic_cast<const UIText*>(part.get()); text && text->enabled && hasRect)
            DrawText(*text, placed, alpha);
        else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(part.get()); mesh && mesh->enabled && mesh->inUi)
            DrawMesh(*mesh, placed, hasRect, alpha);
        else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(part.get()); emitter && emitter->enabled)
            DrawParticles(*emitter, placed, alpha);
    }
}

std::vector<FlatVertex>& UiPass::Batch(GLuint texture) {
    if (texture != batchTexture) {
        Flush();
        batchTexture = texture;
    }
    return gl.stream.Vertices();
}

void UiPass::Flush() {
    if (gl.stream.Vertices().empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    gl.stream.Draw();
}

void UiPass::DrawImage(const Image& image, const UiPlacement& placed, float alpha) {
    const Texture* texture = image.sprite != nullptr ? image.sprite->texture : nullptr;
    if (texture == nullptr && image.material != nullptr) texture = image.material->mainTexture;
    Rgba color = Faded(image.color, alpha);
    if (image.material != nullptr) color = Multiply(color, image.material->color);
    if (color.a <= 0.0f) return;
    Vec2 uvLow, uvHigh;
    SpriteUvs(image.sprite, texture, uvLow, uvHigh);
    const Vec2 size = placed.size;
    auto vertex = [&](Vec2 local) {  // local: 0..1 across the rectangle
        const Vec3 p = Vec3(placed.toCanvas * Vec4(local * size, 0.0f, 1.0f));
        return FlatVertex{Vec3(p.x, p.y, 0.0f), uvLow + (uvHigh - uvLow) * local, color};
    };
    std::vector<FlatVertex>& out = Batch(gl.textures.Get(texture));
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fillMethod == Image::FillMethod::RADIAL && fill < 1.0f) {
        if (fill <= 0.0f) return;
        // Clockwise from the top, a fan from the centre through the rectangle's corners.
        const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
        const float cornerAngle = std::atan2(aspect, 1.0f);
        const float stops[5] = {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle, 2 * kPi};
        auto boundary = [&](float angle) {
            const Vec2 d(std::sin(angle) / std::max(aspect, 1e-6f), std::cos(angle));
            const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
            return Vec2(0.5f) + d * t;
        };
        const float end = fill * 2 * kPi;
        const FlatVertex centre = vertex(Vec2(0.5f));
        float from = 0.0f;
        for (float stop : stops) {
            const float to = std::min(stop, end);
            if (to > from) {
                out.push_back(centre);
                out.push_back(vertex(boundary(from)));
                out.push_back(vertex(boundary(to)));
            }
            from = to;
            if (stop >= end) break;
        }
        return;
    }
    Vec2 high(1.0f);
    if (image.fillMethod == Image::FillMethod::HORIZONTAL) high.x = fill;
    if (image.fillMethod == Image::FillMethod::VERTICAL) high.y = fill;
    if (high.x <= 0.0f || high.y <= 0.0f) return;
    const FlatVertex a = vertex({0, 0}), b = vertex({0, high.y}), c = vertex(high), d = vertex({high.x, 0});
    out.insert(out.end(), {a, b, c, a, c, d});
}

void UiPass::DrawText(const UIText& text, const UiPlacement& placed, float alpha) {
    if (text.text.empty()) return;
    const Rgba color = Faded(text.color, alpha);
    if (color.a <= 0.0f) return;
    // Rendered at the size it appears on screen, so letters stay sharp at any window size.
    const float scale = canvas.scale * glm::length(Vec2(placed.toCanvas[0]));
    const auto pixelSize = static_cast<int32_t>(std::lround(text.fontSize * scale));
    const auto wrap = static_cast<int32_t>(placed.size.x * scale);
    const auto height = static_cast<int32_t>(placed.size.y * scale);
    const GlText::Rendered& r =
        gl.text.Get(&text, text.text, pixelSize, text.bold, std::max(wrap, 0), text.alignment, std::max(height, 0));
    if (r.texture == 0 || r.width == 0) return;
    const Vec2 extent = Vec2(static_cast<float>(r.width), static_cast<float>(r.height)) / std::max(scale, 1e-6f);
    float x = (placed.size.x - extent.x) * 0.5f;
    if (text.alignment == TextAlignment::LEFT) x = 0.0f;
    if (text.alignment == TextAlignment::RIGHT) x = placed.size.x - extent.x;
    const float y = (placed.size.y - extent.y) * 0.5f;
    if (r.ink.Empty()) return;
    const bool shadowed = text.shadow.a > 0.0f;
    // Most of a text's picture is empty margin (a line as wide as its box, room for accents and
    // descenders): the scissor keeps the rasteriser to the pixels its ink can reach, one texel
    // around the ink for filtering. The quads themselves stay whole, so every pixel drawn gets
    // the same value as without the scissor.
    const Vec2 texel = extent / Vec2(static_cast<float>(r.width), static_cast<float>(r.height));
    const Vec2 inkLow = Vec2(x, y) + Vec2(static_cast<float>(r.ink.left - 1), static_cast<float>(r.ink.bottom - 1)) * texel;
    const Vec2 inkHigh = Vec2(x, y) + Vec2(static_cast<float>(r.ink.right + 1), static_cast<float>(r.ink.top + 1)) * texel;
    ScissorBox box;
    auto addInk = [&](Vec2 offset) {
        box.Add(Pixels(placed, inkLow + offset), Pixels(placed, inkHigh + offset), Pixels(placed, Vec2(inkLow.x, inkHigh.y) + offset),
                Pixels(placed, Vec2(inkHigh.x, inkLow.y) + offset));
    };
    addInk(Vec2(0.0f));
    if (shadowed) addInk(text.shadowOffset);
    if (!ScissorTo(box)) return;
    std::vector<FlatVertex>& out = Batch(r.texture);
    auto quad = [&](Vec2 offset, const Rgba& tint) {
        auto vertex = [&](float u, float v) {
            const Vec3 p = Vec3(placed.toCanvas * Vec4(x + offset.x + u * extent.x, y + offset.y + v * extent.y, 0.0f, 1.0f));
            return FlatVertex{Vec3(p.x, p.y, 0.0f), Vec2(u, v), tint};
        };
        const FlatVertex a = vertex(0, 0), b = vertex(0, 1), c = vertex(1, 1), d = vertex(1, 0);
        out.insert(out.end(), {a, b, c, a, c, d});
    };
    // The shadow takes the glyphs' shape from the same white texture, tinted dark.
    if (shadowed) quad(text.shadowOffset, Rgba{text.shadow.r, text.shadow.g, text.shadow.b, text.shadow.a * color.a});
    quad(Vec2(0.0f), color);
    Flush();
    glScissor(frameScissor[0], frameScissor[1], frameScissor[2], frameScissor[3]);
}

Vec2 UiPass::Pixels(const UiPlacement& placed, const Vec2& local) const {
    const Vec4 p = placed.toCanvas * Vec4(local, 0.0f, 1.0f);
    return Vec2(static_cast<float>(frameScissor[0]), static_cast<float>(frameScissor[1])) + Vec2(p.x, p.y) * canvas.scale;
}

bool UiPass::ScissorTo(const ScissorBox& box) {
    // Whole pixels around the box, one more each side for rounding, within the frame's own scissor.
    const auto left = std::max(frameScissor[0], static_cast<GLint>(std::floor(box.low.x)) - 1);
    const auto bottom = std::max(frameScissor[1], static_cast<GLint>(std::floor(box.low.y)) - 1);
    const auto right = std::min(frameScissor[0] + frameScissor[2], static_cast<GLint>(std::ceil(box.high.x)) + 1);
    const auto top = std::min(frameScissor[1] + frameScissor[3], static_cast<GLint>(std::ceil(box.high.y)) + 1);
    if (left >= right || bottom >= top) return false;
    Flush();
    glScissor(left, bottom, right - left, top - bottom);
    return true;
}

void UiPass::DrawParticles(const ParticleEmitter& emitter, const UiPlacement& placed, float alpha) {
    if (emitter.Particles().empty()) return;
    // Particles are simulated in the emitter's own space (or the world's, mapped back into it);
    // its pivot on the canvas is their origin, one local unit one canvas unit.
    const Mat4 toLocal = emitter.worldSpace ? glm::inverse(emitter.gameObject->WorldMatrix()) : Mat4(1.0f);
    const Mat4 toCanvas = placed.toCanvas * glm::translate(Mat4(1.0f), Vec3(placed.pivot, 0.0f)) * toLocal;
    const Texture* texture = emitter.material.mainTexture;
    std::vector<FlatVertex>& out = Batch(texture != nullptr ? gl.textures.Get(texture) : gl.textures.SoftDot());
    const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const ParticleEmitter::Particle& p : emitter.Particles()) {
        const float t = p.age / p.lifetime;
        const float half = 0.5f * p.size * (1.0f + (emitter.endSizeFactor - 1.0f) * t);
        const Vec3 c = Vec3(toCanvas * Vec4(p.position, 1.0f));
        const Vec3 corners[4] = {{c.x - half, c.y - half, 0}, {c.x - half, c.y + half, 0}, {c.x + half, c.y + half, 0},
                                 {c.x + half, c.y - half, 0}};
        AppendQuad(out, corners, uvs, Faded(Multiply(Lerp(emitter.startColor, emitter.endColor, t), emitter.material.color), alpha));
    }
}

void UiPass::DrawMesh(const MeshRenderer& mesh, const UiPlacement& placed, bool hasRect, float alpha) {
    Flush();
    Mat4 model = placed.toCanvas;
    if (hasRect) {
        // A mesh with its own rectangle fills it: centred on the pivot, as deep as the rectangle's smaller side.
        const float depth = std::min(placed.size.x, placed.size.y);
        model = model * glm::translate(Mat4(1.0f), Vec3(placed.size * 0.5f, 0.0f)) *
                glm::scale(Mat4(1.0f), Vec3(placed.size, depth));
    } else {
        // Without a rectangle the mesh keeps its own placement in the object, as in the world.
        model = model * mesh.LocalMatrix();
    }
    const auto& u = gl.shaders.meshUniforms;
    gl.counters.UseProgram(gl.shaders.mesh.Id());
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Rgba color = Faded(mesh.material.color, alpha);
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    glUniform1f(u.lit, mesh.material.unlit ? 0.0f : 1.0f);
    u.light.Apply(settings);
    u.fog.Apply(settings, false, Vec3(0.0f));
    glUniform1i(u.texture, 0);
    glBindTexture(GL_TEXTURE_2D, gl.textures.Get(mesh.material.mainTexture));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(glm::determinant(glm::mat3(model)) >= 0.0f ? GL_CW : GL_CCW);
    glClear(GL_DEPTH_BUFFER_BIT);  // each mesh sorts only its own triangles
    gl.meshes.Draw(mesh.mesh);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    gl.counters.UseProgram(gl.shaders.canvas.Id());
}

}  // namespace Engine
