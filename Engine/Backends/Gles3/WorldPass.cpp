/*
 * Draws the scene's 3D content once for each chosen camera, in ascending depth. Draw picks the
 * cameras, Collect splits the shown renderers into an opaque and a blended list once for the
 * frame, and DrawCamera goes through both lists for each camera. Opaque meshes are grouped by
 * mesh, winding and texture and drawn as instances. Blended items are sorted by order and distance
 * and drawn one at a time, as meshes or as flat triangles built in the shared stream. The
 * settings, eye, camera axes and viewProjection are members that must be set before the drawing
 * helpers run.
 */
#include "Engine/Backends/Gles3/WorldPass.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Backends/Gles3/FlatGeometry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/PolyLine.h"
#include "Engine/Render/QuadField.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TrailLine.h"
#include "Engine/Render/UiLayout.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

// The first eight usable cameras in the scene's part order are kept; later ones are dropped before
// the depth sort.
constexpr std::size_t kMaxCameras = 8;
// 3D texts are rendered at this many pixels per line, whatever their world size.
constexpr int32_t kTextMeshPixels = 64;

bool Shown(const Renderer& renderer) { return renderer.enabled && renderer.gameObject->ActiveInHierarchy(); }

// The world matrix without its scale (cameras only turn and move).
Mat4 Unscaled(const Mat4& m) {
    Mat4 out = m;
    for (int column = 0; column < 3; ++column) {
        const float length = glm::length(Vec3(m[column]));
        if (length > 0.0f) out[column] = m[column] / length;
    }
    return out;
}

}  // namespace

WorldPass::WorldPass(GlResources& resources) : gl(resources) {
    opaque.reserve(1024);
    opaqueOrder.reserve(1024);
    opaqueInstances.reserve(1024);
    blended.reserve(1024);
}

void WorldPass::Draw(const Scene& scene, const Vec2& pixels) {
    const auto& settingsParts = scene.PartsOf<RenderSettings>();
    settings = settingsParts.empty() ? RenderSettings() : *static_cast<const RenderSettings*>(settingsParts.front());

    std::array<const Camera*, kMaxCameras> cameras{};
    std::size_t count = 0;
    for (Component* part : scene.PartsOf<Camera>()) {
        const auto* camera = static_cast<const Camera*>(part);
        if (camera->enabled && camera->renderTexture == nullptr && camera->gameObject->ActiveInHierarchy() && count < kMaxCameras)
            cameras[count++] = camera;
    }
    // Insertion sort: stable, and unlike std::stable_sort it never allocates.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && cameras[j - 1]->depth > cameras[j]->depth; --j) std::swap(cameras[j - 1], cameras[j]);
    // With no camera nothing else in this pass would clear the frame, so it is painted black and
    // stale pixels cannot show.
    if (count == 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Once is enough for all cameras: the lists do not depend on the view, only the distances do.
    Collect(scene);
    for (std::size_t i = 0; i < count; ++i) DrawCamera(scene, *cameras[i], pixels, i == 0);
}

void WorldPass::Collect(const Scene& scene) {
    opaque.clear();
    blended.clear();
    for (Component* part : scene.PartsOf<MeshRenderer>()) {
        const auto* mesh = static_cast<const MeshRenderer*>(part);
        if (!Shown(*mesh) || mesh->inUi) continue;
        // The opaque flag or an alpha of at least 0.999 makes a mesh opaque, unless it is additive
        // or sorts above 0. A solid mesh with sortingOrder 2 goes to the blended list, so it still
        // draws after items of order 1.
        if ((mesh->material.opaque || mesh->material.color.a >= 0.999f) && !mesh->material.additive && mesh->sortingOrder <= 0)
            opaque.push_back(mesh);
        else
            blended.push_back({Kind::MESH, mesh, mesh->sortingOrder, 0.0f, static_cast<int32_t>(blended.size())});
    }
    // The sequence is the list's size before the push, so it records collection order and settles
    // ties in the later sort.
    auto addAll = [&](const auto& parts, Kind kind) {
        for (Component* part : parts) {
            const auto* renderer = static_cast<const Renderer*>(part);
            if (Shown(*renderer))
                blended.push_back({kind, renderer, renderer->sortingOrder, 0.0f, static_cast<int32_t>(blended.size())});
        }
    };
    addAll(scene.PartsOf<SpriteRenderer>(), Kind::SPRITE);
    // Emitters inside the UI are drawn by the UI pass, on the canvas.
    for (Component* part : scene.PartsOf<ParticleEmitter>()) {
        const auto* emitter = static_cast<const ParticleEmitter*>(part);
        if (Shown(*emitter) && !UiLayout::IsInUi(*emitter->gameObject))
            blended.push_back({Kind::PARTICLES, emitter, emitter->sortingOrder, 0.0f, static_cast<int32_t>(blended.size())});
    }
    for (Component* part : scene.PartsOf<QuadField>()) {
        const auto* field = static_cast<const QuadField*>(part);
        if (Shown(*field) && !field->quads.empty())
            blended.push_back({Kind::QUADS, field, field->sortingOrder, 0.0f, static_cast<int32_t>(blended.size())});
    }
    addAll(scene.PartsOf<TrailLine>(), Kind::TRAIL);
    addAll(scene.PartsOf<PolyLine>(), Kind::LINE);
    for (Component* part : scene.PartsOf<TextMesh>()) {
        const auto* text = static_cast<const TextMesh*>(part);
        // Texts have no sorting order of their own here: they enter with order 0 and mix with
        // other items of order 0 by distance.
        if (text->enabled && text->gameObject->ActiveInHierarchy() && !text->text.empty())
            blended.push_back({Kind::TEXT, text, 0, 0.0f, static_cast<int32_t>(blended.size())});
    }
}

void WorldPass::DrawCamera(const Scene&, const Camera& camera, const Vec2& pixels, bool first) {
    // Scale is stripped so that a scaled parent cannot distort the view, and so that cameraRight
    // and cameraUp have length 1, which particle sizes rely on.
    const Mat4 cameraWorld = Unscaled(camera.gameObject->WorldMatrix());
    eye = Vec3(cameraWorld[3]);
    cameraRight = Vec3(cameraWorld[0]);
    cameraUp = Vec3(cameraWorld[1]);
    // Camera space looks along +z; GL's eye space looks along -z: mirror z.
    const Mat4 mirror = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
    const float aspect = pixels.x / std::max(pixels.y, 1.0f);
    const Mat4 projection = glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
    // Read from right to left: world to camera, mirror z, project. Mirroring reverses the winding
    // of triangles, which matters to the glFrontFace choices below.
    viewProjection = projection * mirror * glm::inverse(cameraWorld);

    if (first) {
        const Rgba& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // A later camera keeps the colours drawn so far and clears depth alone, so its objects
        // cover the earlier picture whatever their distance.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    DrawOpaque();

    // Blended meshes draw one at a time, with the single-object program.
    UseLit(gl.shaders.mesh, gl.shaders.meshUniforms);

    // Uniform values stay with their program, so once both programs are set up here, DrawBlended
    // can switch between them without setting the camera, light or fog again.
    const auto& f = gl.shaders.flatUniforms;
    gl.counters.UseProgram(gl.shaders.flat.Id());
    glUniformMatrix4fv(f.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    f.fog.Apply(settings, true, eye);
    glUniform1i(f.texture, 0);

    for (Blended& item : blended) item.distance = glm::length(item.part->gameObject->WorldPosition() - eye);
    // Lower orders draw first, then farther items before nearer ones, so that near ones blend on
    // top. Order 0 at distance 9, order 0 at distance 4 and order 1 at distance 20 draw in just
    // that sequence. The last comparison fixes the order of ties, because std::sort is not stable.
    std::sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    glEnable(GL_BLEND);
    // Blended items are tested against the opaque depth but write none, so one cannot cut holes in
    // another drawn after it.
    glDepthMask(GL_FALSE);
    for (const Blended& item : blended) DrawBlended(item);
    // glClear obeys the depth mask, so writes must be on again before the next camera clears
    // depth.
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Sets the values that hold for a whole camera. Each object's own values come separately, as
// uniforms in DrawMesh or from the instance buffer in DrawOpaque.
template <typename Uniforms>
void WorldPass::UseLit(const GlProgram& program, const Uniforms& u) {
    gl.counters.UseProgram(program.Id());
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    u.light.Apply(settings);
    u.fog.Apply(settings, true, eye);
    glUniform1i(u.texture, 0);
}

// Instances are built in scene order, ordered through small key records, and uploaded in that
// sorted order; each run of equal keys then becomes one instanced draw.
void WorldPass::DrawOpaque() {
    opaqueOrder.clear();
    opaqueInstances.clear();
    for (const MeshRenderer* renderer : opaque) {
        MeshInstance instance;
        instance.model = renderer->gameObject->WorldMatrix() * renderer->LocalMatrix();
        instance.normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.model)));
        instance.color = renderer->material.color;
        instance.lit = renderer->material.unlit ? 0.0f : 1.0f;
        // A mirrored object turns its faces the other way round.
        const bool mirrored = glm::determinant(glm::mat3(instance.model)) < 0.0f;
        const GLuint texture = gl.textures.Get(renderer->material.mainTexture);
        // The mesh kind sits from bit 33 up, the mirrored flag in bit 32 and the texture in the
        // low 32 bits, so sorting puts draws with the same state side by side. Kind 2, mirrored,
        // with texture 7 gives 0x500000007.
        const uint64_t key = (static_cast<uint64_t>(renderer->mesh) << 33) | (static_cast<uint64_t>(mirrored) << 32) | texture;
        opaqueOrder.push_back({key, static_cast<int32_t>(opaqueInstances.size()), texture});
        opaqueInstances.push_back(instance);
    }
    if (opaqueOrder.empty()) return;
    // Equal keys keep their scene order, so ties in depth resolve as before.
    std::sort(opaqueOrder.begin(), opaqueOrder.end(), [](const OpaqueDraw& a, const OpaqueDraw& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    instances.Clear();
    // The sequence doubles as an index into opaqueInstances; copying in sorted order makes each
    // run a contiguous range of the buffer.
    for (const OpaqueDraw& draw : opaqueOrder) instances.Add(opaqueInstances[static_cast<std::size_t>(draw.sequence)]);
    instances.Upload();

    UseLit(gl.shaders.meshes, gl.shaders.meshesUniforms);
    const auto count = static_cast<int32_t>(opaqueOrder.size());
    // Keys A, A, B give two draws: 2 instances from index 0, then 1 instance from index 2.
    for (int32_t first = 0; first < count;) {
        const OpaqueDraw& head = opaqueOrder[static_cast<std::size_t>(first)];
        int32_t end = first + 1;
        while (end < count && opaqueOrder[static_cast<std::size_t>(end)].key == head.key) ++end;
        glBindTexture(GL_TEXTURE_2D, head.texture);
        glFrontFace((head.key >> 32 & 1u) != 0 ? GL_CCW : GL_CW);
        gl.meshes.DrawInstances(static_cast<MeshKind>(head.key >> 33), instances.Buffer(), first, end - first);
        first = end;
    }
}

// The mesh program must be current, with the values UseLit gave it; only the object's own state is
// set here.
void WorldPass::DrawMesh(const MeshRenderer& renderer, bool isBlended) {
    const auto& u = gl.shaders.meshUniforms;
    const Mat4 model = renderer.gameObject->WorldMatrix() * renderer.LocalMatrix();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Rgba& c = renderer.material.color;
    glUniform4f(u.color, c.r, c.g, c.b, c.a);
    glUniform1f(u.lit, renderer.material.unlit ? 0.0f : 1.0f);
    glBindTexture(GL_TEXTURE_2D, gl.textures.Get(renderer.material.mainTexture));
    if (isBlended) glBlendFunc(GL_SRC_ALPHA, renderer.material.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // A mirrored object turns its faces the other way round.
    glFrontFace(glm::determinant(glm::mat3(model)) >= 0.0f ? GL_CW : GL_CCW);
    gl.meshes.Draw(renderer.mesh);
}

void WorldPass::UseFlat(GLuint texture, bool additive) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glUniform1f(gl.shaders.flatUniforms.additive, additive ? 1.0f : 0.0f);
}

// Expects the flat program to be current and leaves it so. Apart from meshes, an item appends its
// triangles to the shared stream and draws them before returning, which keeps the sorted order
// between items.
void WorldPass::DrawBlended(const Blended& item) {
    const auto& f = gl.shaders.flatUniforms;
    std::vector<FlatVertex>& out = gl.stream.Vertices();
    if (item.kind == Kind::MESH) {
        gl.counters.UseProgram(gl.shaders.mesh.Id());
        glEnable(GL_CULL_FACE);
        DrawMesh(*static_cast<const MeshRenderer*>(item.part), true);
        gl.counters.UseProgram(gl.shaders.flat.Id());
        return;
    }
    // Flat shapes can be seen from either side, so culling is off; the mesh branch turns it on
    // again for itself.
    glDisable(GL_CULL_FACE);
    if (item.kind == Kind::TEXT) {
        const auto& text = *static_cast<const TextMesh*>(item.part);
        const GlText::Rendered& r = gl.text.Get(&text, text.text, kTextMeshPixels, false, 0, TextAlignment::CENTER);
        if (r.texture == 0 || r.width == 0) return;
        // A picture 128 pixels wide and 64 high, with characterSize 0.5, becomes 1 wide and 0.5
        // high before the object's matrix applies.
        const float height = text.characterSize * static_cast<float>(r.height) / kTextMeshPixels;
        const float width = height * static_cast<float>(r.width) / static_cast<float>(r.height);
        const Mat4 world = text.gameObject->WorldMatrix();
        auto at = [&](float x, float y) { return Vec3(world * Vec4(x * width, y * height, 0.0f, 1.0f)); };
        const Vec3 corners[4] = {at(-0.5f, -0.5f), at(-0.5f, 0.5f), at(0.5f, 0.5f), at(0.5f, -0.5f)};
        const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        UseFlat(r.texture, false);
        // The text's colour travels in its vertices, so the tint goes back to white; otherwise the
        // previous item's tint would remain.
        glUniform4f(f.tint, 1, 1, 1, 1);
        AppendQuad(out, corners, uvs, text.color);
        gl.stream.Draw();
        return;
    }
    const auto& renderer = *static_cast<const Renderer*>(item.part);
    const Rgba& tint = renderer.material.color;
    glUniform4f(f.tint, tint.r, tint.g, tint.b, tint.a);
    switch (item.kind) {
        case Kind::SPRITE: {
            const auto& sprite = static_cast<const SpriteRenderer&>(renderer);
            const Vec2 size = sprite.DrawnSize();
            const Mat4 world = sprite.gameObject->WorldMatrix();
            auto at = [&](float x, float y) { return Vec3(world * Vec4(x * size.x, y * size.y, 0.0f, 1.0f)); };
            // A sprite's own texture is taken even when it is null; the material's is used only
            // without a sprite.
            const Texture* texture = sprite.sprite != nullptr ? sprite.sprite->texture : renderer.material.mainTexture;
            Vec2 low, high;
            SpriteUvs(sprite.sprite, texture, low, high);
            if (sprite.flipX) std::swap(low.x, high.x);
            if (sprite.flipY) std::swap(low.y, high.y);
            const Vec3 corners[4] = {at(-0.5f, -0.5f), at(-0.5f, 0.5f), at(0.5f, 0.5f), at(0.5f, -0.5f)};
            const Vec2 uvs[4] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
            UseFlat(gl.textures.Get(texture), renderer.material.additive);
            AppendQuad(out, corners, uvs, sprite.color);
            break;
        }
        case Kind::PARTICLES: {
            const auto& emitter = static_cast<const ParticleEmitter&>(renderer);
            const Mat4 world = emitter.worldSpace ? Mat4(1.0f) : emitter.gameObject->WorldMatrix();
            const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (const ParticleEmitter::Particle& p : emitter.Particles()) {
                const float t = p.age / p.lifetime;
                // The size changes linearly with age: size 2 and endSizeFactor 0.5 at half the
                // lifetime give 0.5 * 2 * 0.75 = 0.75.
                const float half = 0.5f * p.size * (1.0f + (emitter.endSizeFactor - 1.0f) * t);
                const Vec3 centre = Vec3(world * Vec4(p.position, 1.0f));
                // Corners follow the camera's axes, so the squares face the view. The object's
                // matrix moves only the centre; its scale does not resize the particle.
                const Vec3 r = cameraRight * half, up = cameraUp * half;
                const Vec3 corners[4] = {centre - r - up, centre - r + up, centre + r + up, centre + r - up};
                AppendQuad(out, corners, uvs, Lerp(emitter.startColor, emitter.endColor, t));
            }
            const Texture* texture = renderer.material.mainTexture;
            UseFlat(texture != nullptr ? gl.textures.Get(texture) : gl.textures.SoftDot(), renderer.material.additive);
            break;
        }
        case Kind::QUADS: {
            const auto& field = static_cast<const QuadField&>(renderer);
            const Mat4 world = field.gameObject->WorldMatrix();
            const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (const QuadField::Quad& q : field.quads) {
                if (q.color.a <= 0.0f) continue;
                // The second vector is the axis turned by 90 degrees. Axis (1, 0) with length 4
                // and width 2 gives along (2, 0) and across (0, 1). The axis is not normalised
                // here, so its own length scales the quad.
                const Vec3 along = Vec3(q.axis.x, q.axis.y, 0.0f) * (0.5f * q.length);
                const Vec3 across = Vec3(-q.axis.y, q.axis.x, 0.0f) * (0.5f * q.width);
                auto at = [&](const Vec3& local) { return Vec3(world * Vec4(q.centre + local, 1.0f)); };
                const Vec3 corners[4] = {at(-across - along), at(-across + along), at(across + along), at(across - along)};
                AppendQuad(out, corners, uvs, q.color);
            }
            UseFlat(gl.textures.Get(renderer.material.mainTexture), renderer.material.additive);
            break;
        }
        case Kind::TRAIL: {
            const auto& trail = static_cast<const TrailLine&>(renderer);
            // Newest point first: the trail is widest and brightest at its object.
            const int32_t n = trail.Count();
            // With 5 points, ribbon point 0 reads stored point 4; its Fade value moves both width
            // and colour from start to end.
            auto age = [&](int i) { return trail.Fade(n - 1 - i); };
            AppendRibbon(
                out, n, eye, [&](int i) { return trail.At(n - 1 - i).position; },
                [&](int i) { return trail.startWidth + (trail.endWidth - trail.startWidth) * age(i); },
                [&](int i) { return Lerp(trail.startColor, trail.endColor, age(i)); });
            UseFlat(gl.textures.Get(renderer.material.mainTexture), renderer.material.additive);
            break;
        }
        case Kind::LINE: {
            const auto& line = static_cast<const PolyLine&>(renderer);
            const int32_t n = line.PointCount();
            const Mat4 world = line.useWorldSpace ? Mat4(1.0f) : line.gameObject->WorldMatrix();
            // Colour follows the point's index, not the distance along the line: of 5 points,
            // point 1 is a quarter of the way. Fewer than two points append nothing.
            AppendRibbon(
                out, n, eye, [&](int i) { return Vec3(world * Vec4(line.Point(i), 1.0f)); }, [&](int) { return line.width; },
                [&](int i) { return Lerp(line.startColor, line.endColor, n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f); });
            UseFlat(gl.textures.Get(renderer.material.mainTexture), renderer.material.additive);
            break;
        }
        case Kind::MESH:
        case Kind::TEXT:
            break;
    }
    // The item's vertices must be drawn now, before the next item changes the texture, tint or
    // blending.
    gl.stream.Draw();
}

}  // namespace Engine
