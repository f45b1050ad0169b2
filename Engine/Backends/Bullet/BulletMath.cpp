#include "Engine/Backends/Bullet/BulletMath.h"

namespace Engine::BulletMath {

Pose PoseOf(const Mat4& world) {
    const Vec3 axes[3] = {Vec3(world[0]), Vec3(world[1]), Vec3(world[2])};
    const Vec3 lengths(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    Pose pose;
    pose.scale = ToBullet(lengths);
    pose.transform.setIdentity();
    pose.transform.setOrigin(ToBullet(Vec3(world[3])));
    // A vanishing axis (an object scaled to zero) leaves no rotation to recover; its shapes have
    // no extent along that axis either, so the identity serves.
    constexpr float kTiny = 1e-12f;
    if (lengths.x <= kTiny || lengths.y <= kTiny || lengths.z <= kTiny) return pose;
    Vec3 x = axes[0] / lengths.x;
    const Vec3 y = axes[1] / lengths.y;
    const Vec3 z = axes[2] / lengths.z;
    // A mirrored basis is carried as a negative x scale, as the scene's decomposition does.
    if (glm::dot(glm::cross(x, y), z) < 0.0f) {
        x = -x;
        pose.scale.setX(-lengths.x);
    }
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    btQuaternion rotation;
    basis.getRotation(rotation);
    pose.transform.setRotation(rotation.normalized());
    return pose;
}

Mat4 RotationOf(const btTransform& transform) {
    const btMatrix3x3& basis = transform.getBasis();
    Mat4 m(1.0f);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) m[column][row] = basis[row][column];
    return m;
}

}  // namespace Engine::BulletMath
