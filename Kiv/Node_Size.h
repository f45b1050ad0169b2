#pragma once

#include "Engine/Core/MathTypes.h"
#include "Kiv/Base.h"

namespace Kiv::Node_Size {

/// Size of the mesh renderer's world bounds; zero without one.
Engine::Vec3 GetSize(const Base* node);
/// First of: the sprite's drawn size, the layout rectangle's size; 0 otherwise.
float GetWidth(const Base* node);
float GetHeight(const Base* node);
/// GetWidth / GetHeight times the x scale (both of them).
float GetWidthScaled(const Base* node);
float GetHeightScaled(const Base* node);

/// Each of: the sprite renderer's drawn size, the layout rectangle's size delta.
void SetWidth(Base* node, double width);
void SetHeight(Base* node, double height);
void SetSize(Base* node, double width, double height);

}  // namespace Kiv::Node_Size
