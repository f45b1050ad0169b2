/*
 * Turns layout rectangles into matrices on the canvas. Root gives the starting placement, Child
 * derives each placement from its parent's, and Place climbs to a top object and applies Child on
 * the way back down. Contains goes the other way, taking a canvas point into an object's
 * rectangle.
 */
#include "Engine/Render/UiLayout.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/RectTransform.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformMath.h"

namespace Engine {

bool UiPlacement::Contains(const Vec2& p) const {
    // Only x and y matter on the flat canvas: invert the 2D part of the matrix.
    const float a = toCanvas[0][0], b = toCanvas[1][0], c = toCanvas[0][1], d = toCanvas[1][1];
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-8f) return false;  // turned edge-on, or scaled to nothing
    const float x = p.x - toCanvas[3][0], y = p.y - toCanvas[3][1];
    // Solves the 2x2 system by Cramer's rule, giving the point in the rectangle's own units, so a
    // turned or scaled object is tested against its plain size.
    const float u = (d * x - b * y) / det;
    const float v = (-c * x + a * y) / det;
    return u >= 0.0f && v >= 0.0f && u <= size.x && v <= size.y;
}

namespace UiLayout {

UiPlacement Root(const Canvas& canvas) {
    UiPlacement root;
    root.size = canvas.size;
    root.pivot = canvas.size * 0.5f;
    return root;
}

UiPlacement Child(const UiPlacement& parent, const GameObject& object) {
    UiPlacement placed;
    const auto* rect = object.Get<RectTransform>();
    if (rect == nullptr) {
        // Size and pivot stay zero here, so a further child without a rectangle hangs from this
        // object's origin.
        placed.toCanvas = parent.toCanvas * glm::translate(Mat4(1.0f), Vec3(parent.pivot, 0.0f)) * object.LocalMatrix();
        return placed;
    }
    const Vec4 r = rect->RectInParent(parent.size);
    placed.size = Vec2(r.z, r.w);
    placed.pivot = placed.size * rect->pivot;
    const Vec2 pivotInParent = Vec2(r.x, r.y) + placed.pivot;
    const Mat4 turnAndScale =
        TransformMath::Compose(Vec3(pivotInParent, 0.0f), object.localRotation, object.localScale);
    // Read right to left: the pivot moves to the origin, the object scales and turns there, then
    // the pivot goes to its place in the parent. Scaling by 2 takes the corner of a centred 100 x
    // 100 rectangle from 50 to 100 units off the pivot on each axis.
    placed.toCanvas = parent.toCanvas * turnAndScale * glm::translate(Mat4(1.0f), Vec3(-placed.pivot, 0.0f));
    return placed;
}

bool IsTop(const GameObject& object) {
    return object.Get<RectTransform>() != nullptr &&
           (object.Parent() == nullptr || object.Parent()->Get<RectTransform>() == nullptr);
}

bool IsInUi(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
        if (o->Get<RectTransform>() != nullptr) return true;
    return false;
}

bool Place(const GameObject& object, const Canvas& canvas, UiPlacement& out) {
    if (IsTop(object)) {
        out = Child(Root(canvas), object);
        return true;
    }
    if (object.Parent() == nullptr) return false;
    UiPlacement parent;
    // On failure `out` is left untouched.
    if (!Place(*object.Parent(), canvas, parent)) return false;
    out = Child(parent, object);
    return true;
}

}  // namespace UiLayout
}  // namespace Engine
