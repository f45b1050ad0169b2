#pragma once

#include <cstdint>

#include "Kiv/Entity.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Misc {

/// The wheel's countdown to the next free spin; when it runs out while shown, the wheel screen
/// offers the free spin again.
class DisplayWheelCounter : public Entity {
public:
    /// A template with "^1", "^2" and "^3" for hours, minutes and seconds.
    Kiv::Entities::Text* text = nullptr;

    /// When the free spin is available again: "wheel.time".
    virtual int32_t GetTime() const;
    /// Writes the countdown; once it has run out, and neither the disc nor this counter is in
    /// the middle of a move, resets the wheel screen.
    void Tick() override;
};

}  // namespace Kiv::Application::Misc
