#pragma once

#include <cstdint>

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// The gem reward popup: shows and credits an amount of gems.
class CurrencyPromotion : public Popup {
public:
    /// The amount credited.
    int32_t value = 0;

    using Popup::Show;
    /// Until the popup has its own entrance, it credits the amount at once and shows nothing.
    virtual void Show(int32_t amount) {
        value = amount;
        controller->counter->OnCurrency(value);
        controller->counter->Save();
    }
};

}  // namespace Kiv::Application::Popups
