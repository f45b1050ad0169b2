#pragma once

#include <string>

#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Component.h"

namespace Engine {

enum class TextAlignment { LEFT, CENTER, RIGHT };

/// UTF-8 text drawn inside its layout rectangle, wrapped between words; a text too big for
/// the rectangle is drawn smaller (down to half its size) rather than broken inside a word.
class UIText : public Component {
public:
    std::string text;
    /// Font size (the em height) in canvas units; a line of DejaVu Sans takes about 1.17 times it.
    float fontSize = 60.0f;
    Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    /// A copy drawn under the text, offset by `shadowOffset` canvas units, so it reads on any
    /// background; alpha 0 draws none. Its alpha is multiplied by the text's.
    Rgba shadow{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadowOffset{5.0f, -5.0f};
    TextAlignment alignment = TextAlignment::CENTER;
    bool bold = false;
    bool enabled = true;
};

}  // namespace Engine
