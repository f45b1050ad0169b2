#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Function.h"
#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// The one way screens ask for an outside service and learn whether it succeeded. Only the
/// rewarded video is served; every other kind answers false at once.
class Process : public Popup {
public:
    enum class Type : int32_t { NONE = 0, PROMOTION = 1, SERVICES = 2, INCENTIVIZED = 3, SHARE = 4, PURCHASE = 5,
                                PURCHASE_RESTORE = 6 };
    // Small enough that the wrapper waiting for the advert can carry it.
    using Callback = Engine::Function<void(bool), 64>;

    using Popup::Hide;
    using Popup::Show;
    /// INCENTIVIZED: plays a rewarded video when one is loaded (the popup hides when it ends,
    /// then `callback` learns whether the reward is due), else false at once. The other kinds
    /// answer false at once; an unknown kind never answers. `parameter` is not used.
    virtual void Show(Type type, Callback callback, std::string_view parameter = {});
    /// Hides the popup after `pause` seconds, then runs `callback`.
    virtual void Hide(double pause, Engine::NestedAction callback);
};

}  // namespace Kiv::Application::Popups
