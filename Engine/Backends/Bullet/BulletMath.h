#pragma once

#include <btBulletDynamicsCommon.h>

#include "Engine/Core/MathTypes.h"

namespace Engine::BulletMath {

inline btVector3 ToBullet(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }

/// A world matrix split into what a rigid transform can carry and the scale it cannot.
struct Pose {
    btTransform transform;
    /// Scale along each local axis; x is negative for a mirrored basis.
    btVector3 scale;
};

/// Position, rotation and absolute scale of an affine world matrix. A rotated parent with a
/// non-uniform scale shears its children; the rotation is then the nearest orthonormal one.
Pose PoseOf(const Mat4& world);

/// The rotation part of a rigid transform as a matrix (no translation).
Mat4 RotationOf(const btTransform& transform);

}  // namespace Engine::BulletMath
