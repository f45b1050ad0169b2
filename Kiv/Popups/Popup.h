#pragma once

#include "Kiv/Panel.h"

namespace Kiv::Popups {

/// An overlay panel: Show on a shown popup (and Hide on a hidden one) drops the action.
class Popup : public Panel {
public:
    Popup() : Panel(false) {}
};

}  // namespace Kiv::Popups
