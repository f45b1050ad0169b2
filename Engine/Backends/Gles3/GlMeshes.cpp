/*
 * Uploads each built-in mesh once into a vertex and an index buffer, and draws it either singly or
 * as a run of instances. Two vertex arrays per mesh share those buffers: one with the mesh
 * attributes alone, one that also reads per-instance data. The mesh attributes are recorded once
 * at construction, while the instance pointers are set again at each instanced draw, because the
 * buffer and the first instance come with the call. Neither draw selects a program, so the caller
 * must have the matching one in use.
 */
#include "Engine/Backends/Gles3/GlMeshes.h"

#include <cstddef>

#include "Engine/Render/UnitMeshes.h"

namespace Engine {

namespace {

// Where the instanced program reads its per-instance attributes: a matrix takes one location
// per column.
constexpr GLuint kModelLocation = 3, kNormalLocation = 7, kColorLocation = 10, kLitLocation = 11;

// Writes into whichever vertex array is bound, so the caller binds one first. The index buffer
// binding is itself part of the vertex array; the vertex buffer is picked up by each pointer call,
// so it must be bound before them.
void MeshAttributes(GLuint vertices, GLuint indices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
}

// Points the per-instance attributes of the bound vertex array at `instances` from instance `first`.
void InstanceAttributes(GLuint instances, int32_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // The draw call used here takes no first instance, so the start is moved into the pointers:
    // with first = 10, instance 0 of the draw reads the record 10 strides into the buffer.
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(MeshInstance);
    auto at = [base](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, model) + column * sizeof(Vec4)));
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(kNormalLocation + column, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, normalMatrix) + column * sizeof(Vec3)));
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, color)));
    glVertexAttribPointer(kLitLocation, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, lit)));
}

}  // namespace

GlMeshes::GlMeshes(GlCounters& frameCounters) : counters(frameCounters) {
    for (std::size_t i = 0; i < kKinds; ++i) {
        // The loop index doubles as the MeshKind value, and the draws look meshes up the same way,
        // so kKinds must match the number of kinds.
        const MeshData data = BuildUnitMesh(static_cast<MeshKind>(i));
        Uploaded& mesh = meshes[i];
        glGenVertexArrays(1, &mesh.vertexArray);
        glBindVertexArray(mesh.vertexArray);
        glGenBuffers(1, &mesh.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        // Indices are 16 bits wide, which the GL_UNSIGNED_SHORT in both draws has to match.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)), data.indices.data(),
                     GL_STATIC_DRAW);
        MeshAttributes(mesh.vertices, mesh.indices);
        // The flat program's colour attribute reads a constant white for meshes.
        glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());

        glGenVertexArrays(1, &mesh.instancedArray);
        glBindVertexArray(mesh.instancedArray);
        MeshAttributes(mesh.vertices, mesh.indices);
        // Relies on the locations being contiguous: the model takes 3 to 6, the normal matrix 7 to
        // 9, then colour 10 and lit 11. A divisor of 1 advances them once per instance instead of
        // once per vertex.
        for (GLuint location = kModelLocation; location <= kLitLocation; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
    }
    // Unbinds the last mesh's array, so that a later index buffer binding does not change it.
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    for (Uploaded& mesh : meshes) {
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteVertexArrays(1, &mesh.instancedArray);
    }
}

void GlMeshes::Draw(MeshKind kind) const {
    const Uploaded& mesh = meshes[static_cast<std::size_t>(kind)];
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
    ++counters.drawCalls;
}

void GlMeshes::DrawInstances(MeshKind kind, GLuint instances, int32_t first, int32_t count) const {
    const Uploaded& mesh = meshes[static_cast<std::size_t>(kind)];
    glBindVertexArray(mesh.instancedArray);
    // Must follow the bind above, since the pointers are stored in the bound vertex array.
    InstanceAttributes(instances, first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    // Counts one call however many instances it draws.
    ++counters.drawCalls;
}

}  // namespace Engine
