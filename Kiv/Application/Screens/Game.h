#pragma once

#include <string>

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Screens {

/// The in-game screen: score, level label, level progress bar, the flying-time read-out and
/// the pause button. Parts the scene leaves unset are skipped.
class Game : public Screen {
public:
    struct Buttons {
        /// Its click is bound to OnPause.
        Kiv::Entities::Button* pause = nullptr;
    };
    struct Texts {
        /// Template with the score as "^1".
        Kiv::Entities::Text* score = nullptr;
        /// The flying-time read-out, shown from a trampoline until the landing.
        Kiv::Entities::Text* time = nullptr;
        /// The translated "LEVEL ^1" with the level, NORMAL games only.
        Kiv::Entities::Text* lv = nullptr;
    };

    Buttons buttons;
    Texts texts;
    /// The level progress bar as a whole (NORMAL games only), its track, its fill (a UI image
    /// whose fill amount is the progress) and the marker riding on it.
    Node* progress = nullptr;
    Node* progressBackground = nullptr;
    Node* progressForeground = nullptr;
    Node* progressElement = nullptr;

    /// Prepares the read-outs; the screen is shown at once.
    double AnimateShow() override;

    /// The run was lost / won: the pause button goes.
    virtual void OnLose();
    virtual void OnWin();
    /// A trampoline flight starts: the read-out fades in.
    virtual void OnTimeStart();
    /// The flight ended: the read-out fades out.
    virtual void OnTimeFinish();
    /// Bound to the pause button.
    virtual void OnPause();
    /// The counter's numbers changed: score and flying time.
    virtual void UpdateData();
    /// The progress bar follows the ball.
    void Tick() override;

    /// The pause button grows in (0.1 s) / shrinks away and is destroyed; the pause popup
    /// uses these while it covers the screen.
    void ShowPauseButton();
    void HidePauseButton();

protected:
    /// Menu music out, game music in.
    void OnShown() override;
    /// The read-out goes, the game music fades out.
    void OnHidden() override;

private:
    /// The run is over: the pause button stops reacting and goes.
    void EndRun();
    /// The read-out: the translated "FLYING TIME" and the flight's frames so far.
    void WriteTime(int32_t frames);

    std::string timeText;
};

}  // namespace Kiv::Application::Screens
