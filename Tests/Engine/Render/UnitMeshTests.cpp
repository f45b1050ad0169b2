#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Render/UnitMeshes.h"

namespace {

using namespace Engine;

// Every triangle must face outwards (culling keeps the outside), with normals agreeing, and
// every vertex must lie inside the unit box.
TEST(UnitMeshes, FitTheUnitBoxAndFaceOutwards) {
    const MeshKind kinds[] = {MeshKind::BOX, MeshKind::SPHERE, MeshKind::CYLINDER, MeshKind::QUAD,
                              MeshKind::RING, MeshKind::GEM, MeshKind::WEDGE};
    for (MeshKind kind : kinds) {
        const MeshData mesh = BuildUnitMesh(kind);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const MeshVertex& v : mesh.vertices)
            for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(v.position[axis]), 0.5f + 1e-5f) << int(kind);
        int wrong = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(face) < 1e-9f) continue;  // the sphere's poles
            // Facing along the normals is what the renderer's winding rule needs.
            if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++wrong;
            // The solids (all but the flat quad and ring) never face their centre (the wedge's
            // slope runs through it).
            const Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            if (kind != MeshKind::QUAD && kind != MeshKind::RING && glm::dot(face, centroid) < -1e-6f) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "mesh kind " << int(kind);
    }
}

TEST(UnitMeshes, TheQuadFacesMinusZWithTextureUpright) {
    const MeshData quad = BuildUnitMesh(MeshKind::QUAD);
    for (const MeshVertex& v : quad.vertices) {
        EXPECT_EQ(v.normal, Vec3(0, 0, -1));
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x + 0.5f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y + 0.5f);
    }
}

}  // namespace
