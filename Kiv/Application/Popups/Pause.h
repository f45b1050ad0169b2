#pragma once

#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Popups {

/// The pause popup over the in-game screen: resume, restart, back home or the settings.
/// Restart and home fade through the environment's full-screen cover.
class Pause : public Popup {
public:
    struct Buttons {
        /// Its click is bound to OnClose.
        Kiv::Entities::Button* resume = nullptr;
    };
    struct Texts {
        Kiv::Entities::Text* title = nullptr;
    };

    Buttons buttons;
    Texts texts;

    /// Moves under the in-game screen and takes its pause button away; shown at once.
    double AnimateShow() override;
    /// Gives the in-game screen its pause button back; hidden at once.
    double AnimateHide() override;

    /// Resume: hides, then thaws the game.
    virtual void OnClose();
    /// A new run of the same type and level, from a fresh track.
    virtual void OnRestart();
    /// Back to the home screen once the in-game screen has hidden.
    virtual void OnMenu();
    /// The settings screen.
    virtual void OnMore();

protected:
    /// The game music goes silent while paused, and comes back.
    void OnShown() override;
    void OnHidden() override;

private:
    /// Fades the cover in (0.2 s); under it hides the popup, removes the ball, thaws the game,
    /// ends a running flight, then restarts or goes home; fades the cover out and removes it.
    void LeaveThroughCover(bool toMenu);
    /// GAME entered as from FINISH.
    void Restart();
};

}  // namespace Kiv::Application::Popups
