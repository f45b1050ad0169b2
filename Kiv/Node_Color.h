#pragma once

#include "Engine/Core/MathTypes.h"
#include "Kiv/Base.h"

namespace Kiv::Node_Color {

/// First of: camera background, UI image, sprite renderer, mesh material; opaque black otherwise.
Engine::Rgba GetColor(const Base* node);
/// Each of: sprite renderer, UI image, mesh material, UI text, text mesh, camera background.
void SetColor(Base* node, const Engine::Rgba& color);
void SetColor(Base* node, double r, double g, double b, double a);

/// Alpha of the first of: sprite renderer, UI image, mesh material, fade group, UI text,
/// text mesh; 0 otherwise.
float GetFade(const Base* node);
/// Alpha of the first of: fade group, sprite renderer, UI image, mesh material, UI text,
/// text mesh; red, green and blue stay.
void SetFade(Base* node, double fade);

}  // namespace Kiv::Node_Color
