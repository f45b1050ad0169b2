/*
 * Generates the vertex and index lists of the built-in shapes from constants and trigonometry.
 * BuildUnitMesh picks a builder by kind, and each builder fills a fresh MeshData, so no state is
 * shared between calls. Flat faces go through FlatTriangle and FlatQuad, which derive the normal
 * from the corner order; the sphere, the cylinder's side and the ring write explicit normals and
 * index their vertices as grids or strips. Indices are 16-bit, so a mesh must stay within 65536
 * vertices; the largest here, the sphere, has 561.
 */
#include "Engine/Render/UnitMeshes.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Appends a flat triangle (one normal) facing along (b - a) x (c - a).
void FlatTriangle(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc) {
    // The corners must not lie on one line: the cross product would be zero and could not be
    // normalised.
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    // Corners are added anew for each face, because a vertex shared with a neighbour could hold
    // only one normal and the edge would shade smooth.
    mesh.vertices.push_back({a, normal, ua});
    mesh.vertices.push_back({b, normal, ub});
    mesh.vertices.push_back({c, normal, uc});
    mesh.indices.insert(mesh.indices.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2)});
}

// A flat quad a, b, c, d in order around its outside face; uv (0,0) at a, (0,1) at b, (1,1) at c.
void FlatQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Only a, b and c set the normal, so d must lie in their plane.
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
    const auto base = static_cast<uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, {0, 0}});
    mesh.vertices.push_back({b, normal, {0, 1}});
    mesh.vertices.push_back({c, normal, {1, 1}});
    mesh.vertices.push_back({d, normal, {1, 0}});
    // Splits along the a-c diagonal, both halves keeping the winding of the corners; with base 4
    // the indices are 4, 5, 6 and 4, 6, 7.
    const uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
    for (uint16_t i : quad) mesh.indices.push_back(static_cast<uint16_t>(base + i));
}

// Corners are listed so that (b - a) x (c - a) points out of the cube.
MeshData Box() {
    MeshData mesh;
    const float h = 0.5f;
    FlatQuad(mesh, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // front (-z)
    FlatQuad(mesh, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back (+z)
    FlatQuad(mesh, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // left (-x)
    FlatQuad(mesh, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // right (+x)
    FlatQuad(mesh, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // top (+y)
    FlatQuad(mesh, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom (-y)
    return mesh;
}

MeshData Sphere() {
    MeshData mesh;
    constexpr int kSegments = 32, kRings = 16;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float v = static_cast<float>(ring) / kRings;
        // v of 0, 0.5 and 1 gives -90, 0 and 90 degrees, held in radians.
        const float latitude = (v - 0.5f) * kPi;
        // The last column repeats the first one's positions with u 1 instead of 0; sharing them
        // would squeeze the whole texture backwards into the last segment.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments;
            const float longitude = u * 2.0f * kPi;
            const Vec3 n(std::cos(latitude) * std::sin(longitude), std::sin(latitude), -std::cos(latitude) * std::cos(longitude));
            // n has unit length, so it serves as the normal and, halved, as the position.
            mesh.vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    // In the first and last rows one triangle of each cell shrinks to nothing, since a whole ring
    // meets at the pole.
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // Each ring holds 33 vertices: ring 1, segment 2 gives a = 35 and b = 68, the vertex
            // straight above it.
            const auto a = static_cast<uint16_t>(ring * (kSegments + 1) + segment);
            const auto b = static_cast<uint16_t>(a + kSegments + 1);
            // Longitude grows clockwise seen from above (towards +x from -z), so this order faces out.
            mesh.indices.insert(mesh.indices.end(), {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b,
                                                     static_cast<uint16_t>(b + 1)});
        }
    }
    return mesh;
}

MeshData Cylinder() {
    MeshData mesh;
    constexpr int kSegments = 32;
    // Side vertices come in pairs, bottom then top, with level normals so the wall shades round.
    for (int i = 0; i <= kSegments; ++i) {
        const float u = static_cast<float>(i) / kSegments;
        const float angle = u * 2.0f * kPi;
        const Vec3 n(std::sin(angle), 0.0f, -std::cos(angle));
        mesh.vertices.push_back({n * 0.5f + Vec3(0, -0.5f, 0), n, {u, 0}});
        mesh.vertices.push_back({n * 0.5f + Vec3(0, 0.5f, 0), n, {u, 1}});
    }
    for (int i = 0; i < kSegments; ++i) {
        const auto a = static_cast<uint16_t>(i * 2);
        mesh.indices.insert(mesh.indices.end(), {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 2),
                                                 static_cast<uint16_t>(a + 2), static_cast<uint16_t>(a + 1),
                                                 static_cast<uint16_t>(a + 3)});
    }
    // The caps need their own vertices, as their normals point along y rather than outwards from
    // the axis.
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = static_cast<float>(i) / kSegments * 2.0f * kPi;
        const float a1 = static_cast<float>(i + 1) / kSegments * 2.0f * kPi;
        const Vec3 p0(0.5f * std::sin(a0), 0, -0.5f * std::cos(a0)), p1(0.5f * std::sin(a1), 0, -0.5f * std::cos(a1));
        const Vec2 c(0.5f, 0.5f);
        // Lays the cap flat on the texture: x and z from -0.5 to 0.5 become 0 to 1, with the
        // centre at (0.5, 0.5).
        auto uvOf = [&](const Vec3& p) { return Vec2(p.x + 0.5f, p.z + 0.5f); };
        const Vec3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
        // p1 comes before p0 here and after it in the bottom cap, which turns one up and the other
        // down.
        FlatTriangle(mesh, top, top + p1, top + p0, c, uvOf(p1), uvOf(p0));
        FlatTriangle(mesh, bottom, bottom + p0, bottom + p1, c, uvOf(p0), uvOf(p1));
    }
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    FlatQuad(mesh, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return mesh;
}

MeshData Ring() {
    MeshData mesh;
    constexpr int kSegments = 48;
    for (int side = 0; side < 2; ++side) {
        const Vec3 normal(0, side == 0 ? 1.0f : -1.0f, 0);
        // The second side starts at vertex 98, after the 49 outer and inner pairs of the first.
        const auto base = static_cast<uint16_t>(mesh.vertices.size());
        for (int i = 0; i <= kSegments; ++i) {
            const float u = static_cast<float>(i) / kSegments;
            const float angle = u * 2.0f * kPi;
            const Vec3 d(std::sin(angle), 0, -std::cos(angle));
            mesh.vertices.push_back({d * 0.5f, normal, {u, 1}});
            mesh.vertices.push_back({d * 0.4f, normal, {u, 0}});
        }
        for (int i = 0; i < kSegments; ++i) {
            const auto a = static_cast<uint16_t>(base + i * 2);
            const uint16_t outer0 = a, inner0 = static_cast<uint16_t>(a + 1), outer1 = static_cast<uint16_t>(a + 2),
                           inner1 = static_cast<uint16_t>(a + 3);
            // Both sides have the same positions, so the winding must be reversed along with the
            // normal.
            if (side == 0)
                mesh.indices.insert(mesh.indices.end(), {outer0, inner0, outer1, outer1, inner0, inner1});
            else
                mesh.indices.insert(mesh.indices.end(), {outer0, outer1, inner0, outer1, inner1, inner0});
        }
    }
    return mesh;
}

MeshData Gem() {
    MeshData mesh;
    constexpr int kSides = 8;
    const Vec3 tip(0, -0.5f, 0), tableCentre(0, 0.5f, 0);
    const float girdleY = 0.15f, tableY = 0.5f;
    // Each side adds four triangles: one below the girdle, two for the sloping facet above it and
    // one slice of the flat top.
    for (int i = 0; i < kSides; ++i) {
        const float a0 = static_cast<float>(i) / kSides * 2.0f * kPi, a1 = static_cast<float>(i + 1) / kSides * 2.0f * kPi;
        const Vec3 g0(0.5f * std::sin(a0), girdleY, -0.5f * std::cos(a0)), g1(0.5f * std::sin(a1), girdleY, -0.5f * std::cos(a1));
        const Vec3 t0(0.3f * std::sin(a0), tableY, -0.3f * std::cos(a0)), t1(0.3f * std::sin(a1), tableY, -0.3f * std::cos(a1));
        const float u0 = static_cast<float>(i) / kSides, u1 = static_cast<float>(i + 1) / kSides;
        FlatTriangle(mesh, tip, g0, g1, {0.5f * (u0 + u1), 0}, {u0, 0.6f}, {u1, 0.6f});
        FlatTriangle(mesh, g0, t0, t1, {u0, 0.6f}, {u0, 1}, {u1, 1});
        // Shares the g0-t1 diagonal with the triangle before; g0-g1 and t0-t1 are parallel, so
        // both lie in one plane and shade as one facet.
        FlatTriangle(mesh, g0, t1, g1, {u0, 0.6f}, {u1, 1}, {u1, 0.6f});
        FlatTriangle(mesh, tableCentre, t1, t0, {0.5f, 1}, {u1, 1}, {u0, 1});
    }
    return mesh;
}

MeshData Wedge() {
    MeshData mesh;
    const float h = 0.5f;
    // Cross-section in the yz plane: (-h,-h) (y,z), (-h,h), (h,h): the slope rises towards +z.
    FlatQuad(mesh, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom
    FlatQuad(mesh, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back (+z)
    // The normal comes out as (0, 0.71, -0.71), up and towards -z.
    FlatQuad(mesh, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});    // slope
    FlatTriangle(mesh, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {0, 0}, {1, 0}, {1, 1});  // left side
    FlatTriangle(mesh, {h, -h, -h}, {h, h, h}, {h, -h, h}, {0, 0}, {1, 1}, {1, 0});     // right side
    return mesh;
}

}  // namespace

MeshData BuildUnitMesh(MeshKind kind) {
    switch (kind) {
        case MeshKind::BOX: return Box();
        case MeshKind::SPHERE: return Sphere();
        case MeshKind::CYLINDER: return Cylinder();
        case MeshKind::QUAD: return Quad();
        case MeshKind::RING: return Ring();
        case MeshKind::GEM: return Gem();
        case MeshKind::WEDGE: return Wedge();
    }
    // Reached only by a value outside the listed kinds, which gets a cube.
    return Box();
}

}  // namespace Engine
