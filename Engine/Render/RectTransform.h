#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The layout rectangle of a UI object, relative to its parent's rectangle (the canvas at the
/// top: 1080 x 1920 design units, y up). Anchors and pivot are fractions of the parent's size.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchor reference point, in canvas units; z is kept for depth.
    Vec3 anchoredPosition{0.0f};
    /// Size added to the span between the anchors.
    Vec2 sizeDelta{100.0f, 100.0f};

    /// The rectangle in the parent's space: x, y of the lower-left corner, width, height,
    /// given the parent's size (lower-left corner at the origin of the parent's space).
    Vec4 RectInParent(const Vec2& parentSize) const {
        const Vec2 anchorLow = anchorMin * parentSize;
        const Vec2 anchorHigh = anchorMax * parentSize;
        const Vec2 size = (anchorHigh - anchorLow) + sizeDelta;
        const Vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
        const Vec2 pivotPoint = reference + Vec2(anchoredPosition);
        const Vec2 low = pivotPoint - size * pivot;
        return Vec4(low.x, low.y, size.x, size.y);
    }
};

}  // namespace Engine
