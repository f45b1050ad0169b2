#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The skin store.
class Store : public Screen {
public:
    /// Builds every tile and separator once, after the catalogue loaded.
    virtual void OnContent() {}
};

}  // namespace Kiv::Application::Screens
