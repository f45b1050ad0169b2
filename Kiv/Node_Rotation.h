#pragma once

#include "Engine/Core/MathTypes.h"
#include "Kiv/Base.h"

namespace Kiv::Node_Rotation {

/// Local Euler angles in degrees.
Engine::Vec3 GetRotation(const Base* node);
float GetRotationX(const Base* node);
float GetRotationY(const Base* node);
float GetRotationZ(const Base* node);

void SetRotation(Base* node, const Engine::Vec3& rotation);
void SetRotation(Base* node, double x, double y, double z);
/// (0, 0, rotation): x and y go back to 0.
void SetRotation(Base* node, double rotation);
void SetRotationX(Base* node, double x);
void SetRotationY(Base* node, double y);
void SetRotationZ(Base* node, double z);

}  // namespace Kiv::Node_Rotation
