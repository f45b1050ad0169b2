/*
 * Measures and resizes nodes: mesh bounds for GetSize, and the sprite's drawn size or the layout
 * rectangle for width and height. RectSize resolves a rectangle against its ancestors, and both
 * the getters and setters rely on it.
 */
#include "Kiv/Node_Size.h"

#include "Engine/Scene/GameObject.h"
#include "Kiv/Node_Scale.h"

namespace Kiv::Node_Size {

namespace {

// The width and height a layout rectangle really has: its size delta, plus the anchors' span
// of the parent's size when it is stretched.
Engine::Vec2 RectSize(const Engine::RectTransform& rect) {
    const Engine::GameObject* parent = rect.gameObject->Parent();
    const auto* parentRect = parent != nullptr ? parent->Get<Engine::RectTransform>() : nullptr;
    Engine::Vec2 parentSize(0.0f);
    // Climbs the tree until a parent is missing or has no rectangle, which counts as size 0.
    if (parentRect != nullptr) parentSize = RectSize(*parentRect);
    // With a parent of 800 x 600, anchors from (0, 0) to (1, 1) and a size delta of (-20, -40),
    // the result is 780 x 560. Equal anchors cancel the parent's share, leaving the size delta.
    return (rect.anchorMax - rect.anchorMin) * parentSize + rect.sizeDelta;
}

}  // namespace

Engine::Vec3 GetSize(const Base* node) {
    const auto* mesh = node->components.meshRenderer;
    return mesh != nullptr ? mesh->WorldBoundsSize() : Engine::Vec3(0.0f);
}

float GetWidth(const Base* node) {
    if (const auto* sprite = node->components.spriteRenderer) return sprite->DrawnSize().x;
    if (const auto* rect = node->components.rectTransform) return RectSize(*rect).x;
    return 0.0f;
}

float GetHeight(const Base* node) {
    if (const auto* sprite = node->components.spriteRenderer) return sprite->DrawnSize().y;
    if (const auto* rect = node->components.rectTransform) return RectSize(*rect).y;
    return 0.0f;
}

float GetWidthScaled(const Base* node) { return GetWidth(node) * Node_Scale::GetScale(node); }
float GetHeightScaled(const Base* node) { return GetHeight(node) * Node_Scale::GetScale(node); }

void SetWidth(Base* node, double width) {
    const float w = static_cast<float>(width);
    // The size is stored as a pair, so the current drawn height is passed back in with the new
    // width.
    if (auto* sprite = node->components.spriteRenderer) sprite->size = Engine::Vec2(w, sprite->DrawnSize().y);
    if (auto* rect = node->components.rectTransform) rect->sizeDelta = Engine::Vec2(w, RectSize(*rect).y);
}

void SetHeight(Base* node, double height) {
    const float h = static_cast<float>(height);
    if (auto* sprite = node->components.spriteRenderer) sprite->size = Engine::Vec2(sprite->DrawnSize().x, h);
    if (auto* rect = node->components.rectTransform) rect->sizeDelta = Engine::Vec2(RectSize(*rect).x, h);
}

void SetSize(Base* node, double width, double height) {
    SetWidth(node, width);
    SetHeight(node, height);
}

}  // namespace Kiv::Node_Size
