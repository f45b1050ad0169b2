#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// Offers one ball that is not owned yet, for a rewarded video or, for a level reward, for gems.
/// Showing it grants nothing; closing it declines the offer.
class UnlockNewBall : public Popup {
public:
    Misc::Item::Type type = Misc::Item::Type::NONE;
    /// The item on offer.
    int32_t index = 0;
    /// Whether the gem button may be offered (level rewards only).
    bool checkCoin = false;

    using Popup::Show;
    /// The periodic offer after a lost game: a random locked CURRENCY or FLAG item of the type,
    /// for a video only. With nothing left to offer, `action` runs at once and nothing is shown.
    virtual void Show(Misc::Item::Type type, Engine::Action action);
    /// The level reward offer of item `index`; `action` runs once the popup has been closed.
    virtual void Show(Misc::Item::Type type, int32_t index, Engine::Action action);
    /// The close button: declines the offer, hides the popup, then runs the action given to Show.
    virtual void OnClose();
};

}  // namespace Kiv::Application::Popups
