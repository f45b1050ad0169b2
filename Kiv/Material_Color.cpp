/*
 * Overwrites a material's colour with an opaque one; both overloads end in the component form,
 * which ignores a null material.
 */
#include "Kiv/Material_Color.h"

namespace Kiv::Material_Color {

void SetColor(Engine::Material* material, double r, double g, double b) {
    if (material == nullptr) return;
    material->color = Engine::Rgba{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f};
}

void SetColor(Engine::Material* material, const Engine::Rgba& color) {
    SetColor(material, color.r, color.g, color.b);
}

}  // namespace Kiv::Material_Color
