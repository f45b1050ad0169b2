#pragma once

#include <cstdint>

#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Application::Popups {

/// The gem reward popup: shows and credits an amount of gems.
class CurrencyPromotion : public Popup {
public:
    using Popup::Show;
    virtual void Show(int32_t amount) { (void)amount; Popup::Show(); }
};

}  // namespace Kiv::Application::Popups
