#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// Draws a random locked ball or plate, grants and selects it, and presents it: the game-over
/// screen's paid random skins and the fortune wheel's free ones.
class UnlockRandom : public Popup {
public:
    Misc::Item::Type type = Misc::Item::Type::NONE;
    /// The item granted by the last Show.
    int32_t index = 0;

    using Popup::Show;
    /// Grants a random locked CURRENCY or FLAG item of the type (taking its price from the gems
    /// when `currency`) and shows the popup; `action` runs once it has been closed. With every
    /// such item owned there is nothing to offer: `action` runs at once and nothing is shown.
    virtual void Show(Misc::Item::Type type, Engine::Action action, bool currency);
    /// The close button: hides the popup, then runs the action given to Show.
    virtual void OnClose();
};

}  // namespace Kiv::Application::Popups
