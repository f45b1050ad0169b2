#pragma once

#include "Kiv/Entities/Text.h"

namespace Kiv::Entities {

/// A label that shows the game's version ("1.0") through its template.
class ComponentVersion : public Text {
public:
    void OnStart() override { SetData({std::string_view("1.0")}); }
};

}  // namespace Kiv::Entities
