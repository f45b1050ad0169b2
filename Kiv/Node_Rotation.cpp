/*
 * Reads and writes the rotation stored on the node's game object, so no component is needed. The
 * vector, three-number and single-number setters replace all three angles, while the per-axis
 * setters edit one in place.
 */
#include "Kiv/Node_Rotation.h"

#include "Engine/Scene/GameObject.h"

namespace Kiv::Node_Rotation {

Engine::Vec3 GetRotation(const Base* node) { return node->gameObject->localRotation; }
float GetRotationX(const Base* node) { return GetRotation(node).x; }
float GetRotationY(const Base* node) { return GetRotation(node).y; }
float GetRotationZ(const Base* node) { return GetRotation(node).z; }

void SetRotation(Base* node, const Engine::Vec3& rotation) { node->gameObject->localRotation = rotation; }

void SetRotation(Base* node, double x, double y, double z) {
    SetRotation(node, Engine::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
}

// Meant for turning in the plane: from (10, 20, 30), a rotation of 45 gives (0, 0, 45).
// SetRotationZ would give (10, 20, 45).
void SetRotation(Base* node, double rotation) { SetRotation(node, 0.0, 0.0, rotation); }

void SetRotationX(Base* node, double x) { node->gameObject->localRotation.x = static_cast<float>(x); }
void SetRotationY(Base* node, double y) { node->gameObject->localRotation.y = static_cast<float>(y); }
void SetRotationZ(Base* node, double z) { node->gameObject->localRotation.z = static_cast<float>(z); }

}  // namespace Kiv::Node_Rotation
