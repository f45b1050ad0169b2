#pragma once

#include <string>

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

enum class TextAlignment { LEFT, CENTER, RIGHT };

/// UTF-8 text drawn inside its layout rectangle.
class UIText : public Component {
public:
    std::string text;
    /// Font size (the em height) in canvas units; a line of DejaVu Sans takes about 1.17 times it.
    float fontSize = 60.0f;
    Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment alignment = TextAlignment::CENTER;
    bool bold = false;
    bool enabled = true;
};

}  // namespace Engine
