/*
 * Sizes and switches the two landing volumes of a plate chain, and records and shows the plate's
 * skin texture.
 */
#include "Kiv/Application/Entities/PlateBase.h"

#include "Kiv/Node_Misc.h"

namespace Kiv::Application::Entities {

void PlateBase::EnableColliders(int32_t plates) {
    const float length = static_cast<float>(plates) * kLength;
    collider1->enabled = true;
    collider2->enabled = true;
    using namespace TrackGeometry;
    // Centring at half the length makes both boxes start at the plate's origin and run forward
    // over the chain. collider1 sits kSolidDrop lower, so a falling ball reaches collider2 first.
    collider1->center = Engine::Vec3(0.0f, -kSolidDrop, length * 0.5f);
    collider1->size = Engine::Vec3(kPlateWidth, kVolumeHeight, length);
    collider2->center = Engine::Vec3(0.0f, 0.0f, length * 0.5f);
    collider2->size = Engine::Vec3(kPlateWidth, kVolumeHeight, length);
}

void PlateBase::DisableColliders() {
    collider1->enabled = false;
    collider2->enabled = false;
}

void PlateBase::ShowSkin(int32_t skin) {
    texture = SkinTexture(skin);
    Node_Misc::SetTexture(this, texture);
}

}  // namespace Kiv::Application::Entities
