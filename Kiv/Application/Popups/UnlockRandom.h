#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Application/Popups/UnlockPopup.h"

namespace Kiv::Application::Popups {

/// Draws a random locked ball or plate, grants and selects it, and presents it: the game-over
/// screen's paid random skins and the fortune wheel's free ones.
class UnlockRandom : public UnlockPopup {
public:
    using Popup::Show;
    /// Grants a random locked CURRENCY or FLAG item of the type (taking its price from the gems
    /// when `currency`) and shows the popup; `action` runs once it has been closed. With every
    /// such item owned there is nothing to offer: `action` runs at once and nothing is shown.
    virtual void Show(Misc::Item::Type type, Engine::Action action, bool currency);
};

}  // namespace Kiv::Application::Popups
