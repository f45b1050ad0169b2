#pragma once

#include "Engine/Audio/SoundSource.h"
#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Popups {

/// The reward popup of a game that ends with its mission complete: it presents the reward,
/// bursts gem sprites over the screen, credits the mission's gems, and on closing moves the
/// game to FINISH, where the next mission is created.
class CurrencyMission : public Popup {
public:
    struct Buttons {
        /// Its click is bound to OnClose.
        Kiv::Entities::Button* close = nullptr;
    };
    struct Audio {
        /// The gem burst.
        Engine::SoundSource* action = nullptr;
    };

    Buttons buttons;
    Audio audio;
    /// The reward, one parameter: the mission's gems.
    Kiv::Entities::Text* text = nullptr;
    /// The mission's part (its title), the reward's part, the backdrop the gem sprites burst
    /// over, and two ornaments behind the reward.
    Node* mission = nullptr;
    Node* currency = nullptr;
    Node* background = nullptr;
    Node* decoration1 = nullptr;
    Node* decoration2 = nullptr;

    void OnDestroy() override;
    /// The whole entrance: backdrop, mission title, reward, gem burst with the credit, and
    /// the close button, which turns interactable once it has faded in. A popup without its
    /// parts (a reduced scene) just appears, and credits nothing.
    double AnimateShow() override;
    /// Every part fades away; half a second later the popup has hidden and is destroyed.
    double AnimateHide() override;

    /// The close button: hides the popup, then requests FINISH.
    virtual void OnClose();

private:
    /// The scene gave every part the entrance animates.
    bool Wired() const;
    void ShowCurrency();
    /// Bursts the gem sprites over the backdrop, then credits and saves the reward.
    void BurstAndCredit();
    void ShowClose();
};

}  // namespace Kiv::Application::Popups
