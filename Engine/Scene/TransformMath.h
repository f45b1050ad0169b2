#pragma once

#include "Engine/Core/MathTypes.h"

namespace Engine::TransformMath {

/// Rotation of Euler angles in degrees, applied about z, then x, then y (R = Ry * Rx * Rz).
/// Left-handed world: positive x tips forward (+z) down, positive z turns +x towards +y.
Mat4 RotationMatrix(const Vec3& eulerDegrees);

/// Euler angles in degrees (x in [-90, 90], y and z in [0, 360)) of a pure rotation matrix,
/// in the same order as RotationMatrix.
Vec3 EulerFromMatrix(const Mat4& rotation);

/// Translation * rotation * scale.
Mat4 Compose(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale);

/// Splits an affine matrix without shear into position, Euler angles (degrees) and scale.
void Decompose(const Mat4& matrix, Vec3& position, Vec3& eulerDegrees, Vec3& scale);

/// An angle in degrees wrapped into [0, 360).
float WrapDegrees(float degrees);

}  // namespace Engine::TransformMath
