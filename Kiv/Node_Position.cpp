/*
 * Places a node by its layout rectangle's anchored position when it has one, and by the object's
 * local position otherwise. The setters for x and y funnel into the Vec3 overload, filling in the
 * coordinates they do not change from the getters. Depth of a UI node has its own path,
 * GetPositionZ and SetPositionZ.
 */
#include "Kiv/Node_Position.h"

#include "Engine/Scene/GameObject.h"

namespace Kiv::Node_Position {

Engine::Vec3 GetPosition(const Base* node) {
    if (const auto* rect = node->components.rectTransform)
        return Engine::Vec3(rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f);
    return node->gameObject->localPosition;
}

float GetPositionX(const Base* node) { return GetPosition(node).x; }
float GetPositionY(const Base* node) { return GetPosition(node).y; }

float GetPositionZ(const Base* node) {
    if (const auto* rect = node->components.rectTransform) return rect->anchoredPosition.z;
    return node->gameObject->localPosition.z;
}

void SetPosition(Base* node, const Engine::Vec3& position) {
    // On a UI node z is left alone: setting (10, 20, 5) changes x and y, and SetPositionZ is what
    // changes the depth.
    if (auto* rect = node->components.rectTransform) {
        rect->anchoredPosition.x = position.x;
        rect->anchoredPosition.y = position.y;
        return;
    }
    node->gameObject->localPosition = position;
}

void SetPosition(Base* node, double x, double y, double z) {
    SetPosition(node, Engine::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
}

// The current z is passed along because, for a node without a rectangle, the Vec3 overload
// replaces all three coordinates.
void SetPosition(Base* node, double x, double y) { SetPosition(node, x, y, GetPositionZ(node)); }

void SetPosition(Base* node, const Engine::Vec2& position) { SetPosition(node, position.x, position.y); }

void SetPositionX(Base* node, double x) { SetPosition(node, x, GetPositionY(node), GetPositionZ(node)); }

void SetPositionY(Base* node, double y) { SetPosition(node, GetPositionX(node), y, GetPositionZ(node)); }

void SetPositionZ(Base* node, double z) {
    if (auto* rect = node->components.rectTransform) {
        rect->anchoredPosition.z = static_cast<float>(z);
        return;
    }
    node->gameObject->localPosition.z = static_cast<float>(z);
}

}  // namespace Kiv::Node_Position
