/*
 * Reads and writes the game object's local scale, and the mirror flags of its sprite renderer. The
 * two are independent: flipping does not change the sign of the scale, and a negative scale does
 * not show in the flip getters.
 */
#include "Kiv/Node_Scale.h"

#include "Engine/Scene/GameObject.h"

namespace Kiv::Node_Scale {

// Only x is consulted, so a scale of (2, 3, 1) reads as 2.
float GetScale(const Base* node) { return node->gameObject->localScale.x; }
float GetScaleX(const Base* node) { return node->gameObject->localScale.x; }
float GetScaleY(const Base* node) { return node->gameObject->localScale.y; }
float GetScaleZ(const Base* node) { return node->gameObject->localScale.z; }

// Sets z as well as x and y, making the scale uniform.
void SetScale(Base* node, double scale) { SetScale(node, scale, scale, scale); }

void SetScale(Base* node, double x, double y, double z) {
    node->gameObject->localScale = Engine::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void SetScale(Base* node, const Engine::Vec3& scale) { node->gameObject->localScale = scale; }

void SetScaleX(Base* node, double x) { node->gameObject->localScale.x = static_cast<float>(x); }
void SetScaleY(Base* node, double y) { node->gameObject->localScale.y = static_cast<float>(y); }
void SetScaleZ(Base* node, double z) { node->gameObject->localScale.z = static_cast<float>(z); }

bool GetFlipX(const Base* node) {
    const auto* sprite = node->components.spriteRenderer;
    return sprite != nullptr && sprite->flipX;
}

bool GetFlipY(const Base* node) {
    const auto* sprite = node->components.spriteRenderer;
    return sprite != nullptr && sprite->flipY;
}

void SetFlipX(Base* node, bool flip) {
    // Without a sprite renderer the request is dropped, and GetFlipX keeps returning false.
    if (auto* sprite = node->components.spriteRenderer) sprite->flipX = flip;
}

void SetFlipY(Base* node, bool flip) {
    if (auto* sprite = node->components.spriteRenderer) sprite->flipY = flip;
}

}  // namespace Kiv::Node_Scale
