#include "Kiv/Application/Entities/Plate.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"

namespace Kiv::Application::Entities {

namespace {
// The texture of the slope tracks (styles 4 to 6) and of the winter track (style 7).
constexpr int32_t kSlopeTexture = 2026;
constexpr int32_t kWinterTexture = 2027;
}  // namespace

void SpanColliders(Engine::BoxVolume* collider1, Engine::BoxVolume* collider2, int32_t plates) {
    const float length = static_cast<float>(plates) * Plate::kLength;
    collider1->enabled = true;
    collider2->enabled = true;
    collider1->center = Engine::Vec3(0.0f, -0.8f, length * 0.5f);
    collider1->size = Engine::Vec3(6.0f, 2.0f, length);
    collider2->center = Engine::Vec3(0.0f, 0.0f, length * 0.5f);
    collider2->size = Engine::Vec3(6.0f, 2.0f, length);
}

void DisableColliders(Engine::BoxVolume* collider1, Engine::BoxVolume* collider2) {
    collider1->enabled = false;
    collider2->enabled = false;
}

std::string PlateTexturePath(int32_t skin) { return "Plates/" + std::to_string(skin); }

void Plate::EnableColliders(int32_t plates) { SpanColliders(collider1, collider2, plates); }

void Plate::DisableColliders() { Entities::DisableColliders(collider1, collider2); }

void Plate::UpdateTexture() {
    if (controller->isChr)
        texture = PlateTexturePath(kWinterTexture);
    else if (controller->isSlopeMode)
        texture = PlateTexturePath(kSlopeTexture);
    else
        texture = PlateTexturePath(controller->environment->index.plate);
    Node_Misc::SetTexture(this, texture);
}

void Plate::OnCreate() {
    Node_Misc::SetParent(this, controller->environment->parent, false);
    // A recycled plate starts bare; the generator adds the ramp and the pad where it wants them.
    trampoline->Destroy(true);
    boost->Destroy(true);
    UpdateTexture();
}

void Plate::UpdateColor() {
    if (controller->isChr)
        Node_Color::SetColor(this, controller->chrColor);
    else
        Element::UpdateColor();
}

}  // namespace Kiv::Application::Entities
