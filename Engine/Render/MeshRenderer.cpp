#include "Engine/Render/MeshRenderer.h"

#include <cmath>

#include "Engine/Scene/GameObject.h"

namespace Engine {

Mat4 MeshRenderer::LocalMatrix() const {
    Mat4 local(1.0f);
    local[0][0] = size.x;
    local[1][1] = size.y;
    local[2][2] = size.z;
    local[3] = Vec4(center, 1.0f);
    return local;
}

Vec3 MeshRenderer::WorldBoundsSize() const {
    // Bounds of the rotated unit cube: each world axis takes the absolute column sums.
    const Mat4 world = gameObject->WorldMatrix() * LocalMatrix();
    Vec3 size(0.0f);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) size[row] += std::fabs(world[column][row]);
    return size;
}

}  // namespace Engine
