#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Application/Popups/UnlockPopup.h"

namespace Kiv::Application::Popups {

/// Presents one skin that has just been obtained (bought, won with a level, or paid for in the
/// new-ball offer) and selects it as it opens.
class UnlockIndex : public UnlockPopup {
public:
    using Popup::Show;
    /// Selects the catalogue item at once (saved) and shows the popup; `action` runs once it
    /// has been closed. The caller has checked that the item is locked and taken any payment.
    virtual void Show(int32_t index, Misc::Item::Type type, Engine::Action action);
};

}  // namespace Kiv::Application::Popups
