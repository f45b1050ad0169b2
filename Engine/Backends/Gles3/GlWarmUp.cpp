#include "Engine/Backends/Gles3/GlWarmUp.h"

#include "Engine/Backends/Gles3/GlInstances.h"
#include "Engine/Backends/Gles3/GlResources.h"
#include "Engine/Render/MeshRenderer.h"

namespace Engine {

namespace {

void DrawStreamed(GlResources& gl, GLuint program) {
    gl.counters.UseProgram(program);
    const FlatVertex corner{Vec3(0.0f), Vec2(0.0f), Rgba{1.0f, 1.0f, 1.0f, 1.0f}};
    gl.stream.Vertices().assign(3, corner);
    gl.stream.Draw();
}

// A zero model matrix puts every corner of the mesh at one point (each draw sets its own again).
void DrawMesh(GlResources& gl) {
    gl.counters.UseProgram(gl.shaders.mesh.Id());
    const Mat4 collapsed(0.0f);
    glUniformMatrix4fv(gl.shaders.meshUniforms.model, 1, GL_FALSE, &collapsed[0][0]);
    gl.meshes.Draw(MeshKind::QUAD);
}

void DrawInstanced(GlResources& gl) {
    GlInstances instances;
    MeshInstance collapsed;
    collapsed.model = Mat4(0.0f);
    instances.Add(collapsed);
    instances.Upload();
    gl.counters.UseProgram(gl.shaders.meshes.Id());
    gl.meshes.DrawInstances(MeshKind::QUAD, instances.Buffer(), 0, 1);
}

// The states of the world's draws: opaque meshes depth tested and written without blending;
// blended ones (meshes culled, flat vertices not) depth tested, not written, with alpha or
// added light.
void World(bool blended, bool additive, bool culled) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (culled) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
}

// The UI's: blended without depth, its meshes with depth among their own triangles.
void Ui(bool mesh) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_TRUE);
    if (mesh) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
    if (mesh) glEnable(GL_CULL_FACE); else glDisable(GL_CULL_FACE);
}

}  // namespace

void GlWarmUp::Step(GlResources& gl) {
    if (Done()) return;
    glActiveTexture(GL_TEXTURE0);
    // Every texture is RGBA8 with the same sampling, so one of them stands for all.
    glBindTexture(GL_TEXTURE_2D, gl.textures.Get(nullptr));
    gl.stream.Begin();
    switch (next++) {
        case 0: Ui(false), DrawStreamed(gl, gl.shaders.canvas.Id()); break;
        case 1: World(false, false, true), DrawInstanced(gl); break;
        case 2: World(true, false, false), DrawStreamed(gl, gl.shaders.flat.Id()); break;
        case 3: World(true, true, false), DrawStreamed(gl, gl.shaders.flat.Id()); break;
        case 4: World(true, false, true), DrawMesh(gl); break;
        case 5: World(true, true, true), DrawMesh(gl); break;
        default: Ui(true), DrawMesh(gl); break;
    }
    glDepthMask(GL_TRUE);
}

}  // namespace Engine
