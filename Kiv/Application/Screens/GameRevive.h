#pragma once

#include "Engine/Audio/SoundSource.h"
#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Screens {

/// The second-chance offer of REVIVE: the run's score and a countdown ring. A watched video
/// continues the same run; closing it, or letting the ring run out 4.6 s after the show, leads
/// on to the mission reward or the result. Parts the scene leaves unset are skipped.
class GameRevive : public Screen {
public:
    struct Buttons {
        /// Watch the video and continue ("revive.OnAction").
        Kiv::Entities::Button* action = nullptr;
        /// Decline ("revive.OnClose"): takes taps only 2.6 s after the show.
        Kiv::Entities::Button* close = nullptr;
    };
    struct Texts {
        /// The run's score, "^1".
        Kiv::Entities::Text* score = nullptr;
        /// The title and the description.
        Kiv::Entities::Text* decoration = nullptr;
        Kiv::Entities::Text* desc2 = nullptr;
        /// The action button's label.
        Kiv::Entities::Text* txtContinue = nullptr;
    };
    struct Audio {
        Engine::SoundSource* revive = nullptr;
    };

    Buttons buttons;
    Texts texts;
    /// The best-score panel.
    Node* score = nullptr;
    /// A glow behind the offer, turning slowly.
    Node* decoration1 = nullptr;
    /// The countdown ring: its fill runs from 1 to 0.
    Node* decoration2 = nullptr;
    Audio audio;

    /// Shown at once; the parts fly in and the countdown starts.
    double AnimateShow() override;
    /// The parts fade away; hidden after 0.3 s.
    double AnimateHide() override;

    /// Stops the countdown and asks for a rewarded video: watched, the run goes on (GAME);
    /// refused, the button shakes and the offer closes.
    virtual void OnAction();
    /// Hides, then the mission reward popup (mission complete) or FINISH (mission running).
    virtual void OnClose();

protected:
    /// Takes the score panel and both buttons away.
    void OnHidden() override;

private:
    void Continue();
};

}  // namespace Kiv::Application::Screens
