#include "Engine/Backends/Gles3/GlMeshes.h"

#include <cstddef>

#include "Engine/Render/UnitMeshes.h"

namespace Engine {

GlMeshes::GlMeshes() {
    for (std::size_t i = 0; i < kKinds; ++i) {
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
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)), data.indices.data(),
                     GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        // The flat program's colour attribute reads a constant white for meshes.
        glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    }
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    for (Uploaded& mesh : meshes) {
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

void GlMeshes::Draw(MeshKind kind) const {
    const Uploaded& mesh = meshes[static_cast<std::size_t>(kind)];
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace Engine
