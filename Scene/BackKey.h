#pragma once

#include <string_view>

#include "Kiv/Application/State.h"
#include "Scene/ButtonDirectory.h"

namespace Kiv::Application {
class Controller;
}

namespace Scene {

/// What the back key (Escape, a phone's back button) does: it presses one button, the way out
/// the player would tap, and only when that button is live. While a popup with a close button
/// is up, that close button is the only target (the popup covers the screen under it); a popup
/// without one (the advert's progress) takes the key and does nothing. Otherwise the state
/// decides: GAME pauses, STORE, MORE, WHEEL, REVIVE and PROMOTION close, FINISH goes home, and
/// MENU (like every passing state) does nothing, so the key can never leave a state without a
/// screen.
class BackKey {
public:
    BackKey(const Kiv::Application::Controller& controller, const ButtonDirectory& buttons)
        : controller(controller), buttons(buttons) {}

    /// The name of the button the key presses in `state` when no popup is up; empty when the
    /// key does nothing there.
    static std::string_view ButtonFor(Kiv::Application::State state);
    /// The name of the button the key would press now (empty: none); it may not be live.
    std::string_view Target() const;
    /// Taps the target when it is live; false when nothing was pressed.
    bool Press() const;

private:
    const Kiv::Application::Controller& controller;
    const ButtonDirectory& buttons;
};

}  // namespace Scene
