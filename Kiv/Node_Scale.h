#pragma once

#include "Engine/Core/MathTypes.h"
#include "Kiv/Base.h"

namespace Kiv::Node_Scale {

/// The x component of the local scale (scales are taken as uniform).
float GetScale(const Base* node);
float GetScaleX(const Base* node);
float GetScaleY(const Base* node);
float GetScaleZ(const Base* node);

void SetScale(Base* node, double scale);
void SetScale(Base* node, double x, double y, double z);
void SetScale(Base* node, const Engine::Vec3& scale);
void SetScaleX(Base* node, double x);
void SetScaleY(Base* node, double y);
void SetScaleZ(Base* node, double z);

/// The sprite renderer's mirror flags (false without one).
bool GetFlipX(const Base* node);
bool GetFlipY(const Base* node);
void SetFlipX(Base* node, bool flip);
void SetFlipY(Base* node, bool flip);

}  // namespace Kiv::Node_Scale
