#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/MathTypes.h"
#include "Engine/Render/MeshRenderer.h"

namespace Engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// Triangles of a built-in mesh. Seen from outside, each triangle's (b - a) x (c - a) points
/// outwards; normals point outwards too.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

/// The built-in mesh of that kind, fitting the unit box -0.5..0.5:
/// BOX a cube with the whole texture on each face; SPHERE of diameter 1, the texture wrapped
/// once around (u along the longitude from -z, v from the bottom pole to the top); CYLINDER of
/// diameter 1 and height 1 along y; QUAD 1 x 1 in the xy plane facing -z; RING a flat band
/// (outer diameter 1, inner 0.8) in the xz plane, seen from both sides; GEM an eight-sided cut
/// stone standing on its point; WEDGE a ramp rising from -z to +z.
MeshData BuildUnitMesh(MeshKind kind);

}  // namespace Engine
