#include "Engine/Input/Letterbox.h"

#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(const Vec2& drawable) {
    Letterbox box;
    box.drawable = drawable;
    if (drawable.x <= 0.0f || drawable.y <= 0.0f) return box;
    // Whole pixels, so the viewport and the pointer mapping never disagree by a fraction.
    if (drawable.x / drawable.y > kAspect) {
        box.size = Vec2(std::round(drawable.y * kAspect), drawable.y);
    } else {
        box.size = Vec2(drawable.x, std::round(drawable.x / kAspect));
    }
    box.size = glm::min(box.size, drawable);
    box.origin = glm::floor((drawable - box.size) * 0.5f);
    return box;
}

}  // namespace Engine
