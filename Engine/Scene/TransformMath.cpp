#include "Engine/Scene/TransformMath.h"

#include <cmath>

namespace Engine::TransformMath {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// glm matrices are indexed [column][row]; these read the mathematical element (row, column).
float At(const Mat4& m, int row, int column) { return m[column][row]; }

}  // namespace

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

Mat4 RotationMatrix(const Vec3& eulerDegrees) {
    // Most objects are not rotated; skip the trigonometry for them.
    if (eulerDegrees == Vec3(0.0f)) return Mat4(1.0f);
    const float x = eulerDegrees.x * kDegToRad;
    const float y = eulerDegrees.y * kDegToRad;
    const float z = eulerDegrees.z * kDegToRad;
    const float cx = std::cos(x), sx = std::sin(x);
    const float cy = std::cos(y), sy = std::sin(y);
    const float cz = std::cos(z), sz = std::sin(z);
    // Ry * Rx * Rz written out, rows of the rotation.
    const float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Mat4 m(1.0f);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) m[column][row] = r[row][column];
    return m;
}

Vec3 EulerFromMatrix(const Mat4& rotation) {
    const float sinX = std::fmax(-1.0f, std::fmin(1.0f, -At(rotation, 1, 2)));
    const float x = std::asin(sinX);
    float y, z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(At(rotation, 0, 2), At(rotation, 2, 2));
        z = std::atan2(At(rotation, 1, 0), At(rotation, 1, 1));
    } else {
        // Looking straight up or down: y and z turn about the same axis; keep z at 0.
        y = std::atan2(-At(rotation, 2, 0), At(rotation, 0, 0));
        z = 0.0f;
    }
    float xDegrees = x * kRadToDeg;
    if (xDegrees < 0.0f) xDegrees += 360.0f;
    return Vec3(WrapDegrees(xDegrees), WrapDegrees(y * kRadToDeg), WrapDegrees(z * kRadToDeg));
}

Mat4 Compose(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    Mat4 m = RotationMatrix(eulerDegrees);
    for (int row = 0; row < 3; ++row) {
        m[0][row] *= scale.x;
        m[1][row] *= scale.y;
        m[2][row] *= scale.z;
    }
    m[3] = Vec4(position, 1.0f);
    return m;
}

void Decompose(const Mat4& matrix, Vec3& position, Vec3& eulerDegrees, Vec3& scale) {
    position = Vec3(matrix[3]);
    scale = Vec3(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2])));
    // A mirrored basis keeps its mirror in x, like a negative x scale.
    if (glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0.0f) scale.x = -scale.x;
    Mat4 rotation(1.0f);
    for (int column = 0; column < 3; ++column) {
        const float s = scale[column];
        rotation[column] = Vec4(s != 0.0f ? Vec3(matrix[column]) / s : Vec3(0.0f), 0.0f);
    }
    eulerDegrees = EulerFromMatrix(rotation);
}

}  // namespace Engine::TransformMath
