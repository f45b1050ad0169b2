#pragma once

#include <string>

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// UTF-8 text drawn in the world as a flat quad facing -z, centred on the object.
class TextMesh : public Component {
public:
    std::string text;
    /// Font size (the em height) in world units; a line takes about 1.17 times it.
    float characterSize = 1.0f;
    Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    bool enabled = true;
};

}  // namespace Engine
