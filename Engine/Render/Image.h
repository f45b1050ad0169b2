#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A UI picture filling its layout rectangle, optionally partly filled.
class Image : public Component {
public:
    enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL };

    const Sprite* sprite = nullptr;
    Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    /// An optional material replacing the default UI material (its texture and tint).
    const Material* material = nullptr;
    FillMethod fillMethod = FillMethod::NONE;
    /// 0..1; how much of the picture is drawn (from the left, the bottom, or clockwise from the top).
    float fillAmount = 1.0f;
    /// Pointer events stop here (the image is hit-testable) when true.
    bool raycastTarget = true;
    bool enabled = true;
};

}  // namespace Engine
