#pragma once

#include "Engine/Core/MathTypes.h"
#include "Kiv/Base.h"

namespace Kiv::Node_Position {

/// UI objects: the anchored position (z from the layout rectangle); others: the local position.
Engine::Vec3 GetPosition(const Base* node);
float GetPositionX(const Base* node);
float GetPositionY(const Base* node);
/// The local z, for UI objects too.
float GetPositionZ(const Base* node);

void SetPosition(Base* node, const Engine::Vec3& position);
void SetPosition(Base* node, double x, double y, double z);
/// x and y, keeping the current z.
void SetPosition(Base* node, double x, double y);
void SetPosition(Base* node, const Engine::Vec2& position);
void SetPositionX(Base* node, double x);
void SetPositionY(Base* node, double y);
void SetPositionZ(Base* node, double z);

}  // namespace Kiv::Node_Position
