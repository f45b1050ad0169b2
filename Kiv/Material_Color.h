#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Render/Material.h"

namespace Kiv::Material_Color {

/// The material's colour becomes (r, g, b, 1).
void SetColor(Engine::Material* material, double r, double g, double b);
/// The same with the colour's red, green and blue; its alpha is ignored (always opaque).
void SetColor(Engine::Material* material, const Engine::Rgba& color);

}  // namespace Kiv::Material_Color
