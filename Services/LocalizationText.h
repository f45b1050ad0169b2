#pragma once

#include <string>

#include "Engine/Scene/Behaviour.h"

/// Translates the UI text of its object once, on the first frame. Cyrillic dictionaries run
/// longer, so with them the font is set 10 % smaller.
class LocalizationText : public Engine::Behaviour {
public:
    /// The English text to translate; set per object by the scene builder.
    std::string key = " ";

    /// Writes the translation of `key` into the object's Engine::UIText (which must be there)
    /// and, for Russian and Ukrainian, truncates its font size to 90 % (40 -> 36, 25 -> 22).
    void Begin() override;
};
