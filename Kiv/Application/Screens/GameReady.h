#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Application::Screens {

/// The ready screen: a hint over the track; the first touch hides it and starts the game.
/// Without a hint picture it shows and hides at once.
class GameReady : public Screen {
public:
    /// The hint picture.
    Node* tutorial = nullptr;

    /// Dims the scenery and fades the hint in; the screen is shown at once.
    double AnimateShow() override;
    /// Fades the hint out (0.1 s), then the screen hides.
    double AnimateHide() override;
};

}  // namespace Kiv::Application::Screens
