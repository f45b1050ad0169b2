#pragma once

#include <cstdint>

#include "Kiv/Application/Misc/DisplayWheel.h"
#include "Kiv/Entity.h"

namespace Kiv::Application::Entities {

/// One sector of the fortune wheel: its prize kind, its gems, and the icon that shows the prize.
class DisplayWheelElement : public Entity {
public:
    struct States {
        Node* currency = nullptr;
        Node* plate = nullptr;
        Node* ball = nullptr;
    };

    /// The three prize icons; exactly one is shown.
    States states;
    /// The prize kind (scene description); becomes CURRENCY for good once the store has no skin
    /// of the kind left to give.
    Misc::DisplayWheel::Type type = Misc::DisplayWheel::Type::NONE;
    /// The gems of a CURRENCY prize (scene description).
    int32_t parameter = 0;

    void OnCreate() override;
    void OnDestroy() override;

    /// Shows the icon of the prize, turning a ball or plate sector into gems when no ball or
    /// plate is left that gems or missions could buy.
    virtual void UpdateStates();
};

}  // namespace Kiv::Application::Entities
