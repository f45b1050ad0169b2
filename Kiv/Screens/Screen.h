#pragma once

#include "Kiv/Panel.h"

namespace Kiv::Screens {

/// A full-screen panel: Show on a shown screen (and Hide on a hidden one) runs the action at once.
class Screen : public Panel {
public:
    Screen() : Panel(true) {}
};

}  // namespace Kiv::Screens
