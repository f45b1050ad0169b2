#pragma once

#include "Engine/Render/Renderer.h"

namespace Engine {

/// The built-in meshes, each of unit size centred on the origin (a unit box spans -0.5..0.5).
enum class MeshKind { BOX, SPHERE, CYLINDER, QUAD, RING, GEM, WEDGE };

/// Draws a built-in mesh with the object's world transform.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshKind kind = MeshKind::BOX) : mesh(kind) {}
    MeshKind mesh;
    /// Drawn inside the UI pass at the object's canvas place (skin previews), not by the world camera.
    bool inUi = false;
    /// Where the unit mesh sits in the object's local space: its centre and its size, so one
    /// object can carry a plate whose origin is at its near edge.
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    /// The mesh's own placement within its object: translate(center) * scale(size).
    Mat4 LocalMatrix() const;
    /// Size of the mesh's bounds in world space (the unit mesh scaled by the object's world scale).
    Vec3 WorldBoundsSize() const;
};

}  // namespace Engine
