#pragma once

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Misc {
class DisplayApplication;
class SwitchButton;
}  // namespace Kiv::Application::Misc

namespace Kiv::Application::Screens {

/// The settings screen of MORE: sound, music and vibration switches, social buttons that pay
/// gems once, service buttons and a cross-promotion tile. Closing goes back to the previous state.
class SettingUI : public Screen {
public:
    struct Buttons {
        Kiv::Entities::Button* facebook = nullptr;
        Kiv::Entities::Button* twitter = nullptr;
        Kiv::Entities::Button* instagram = nullptr;
        Kiv::Entities::Button* services = nullptr;
        Kiv::Entities::Button* restore = nullptr;
        Kiv::Entities::Button* ad = nullptr;
        Kiv::Entities::Button* close = nullptr;
        Misc::SwitchButton* sound = nullptr;
        Misc::SwitchButton* music = nullptr;
        Misc::SwitchButton* vibration = nullptr;
    };
    struct Texts {
        Kiv::Entities::Text* title = nullptr;
        Kiv::Entities::Text* sound = nullptr;
        Kiv::Entities::Text* music = nullptr;
        Kiv::Entities::Text* vibration = nullptr;
    };

    Buttons buttons;
    Texts texts;
    Node* decoration1 = nullptr;
    /// The cross-promotion tile; left out when there is nothing to promote.
    Misc::DisplayApplication* application = nullptr;
    Node* background = nullptr;

    /// Hides, then back to the previous state (the back key too).
    virtual void OnClose();
    /// The advertising manager's page; the reward comes from the social button itself.
    virtual void OnFacebook();
    virtual void OnTwitter();
    virtual void OnInstagram();
    /// Each flips its switch's stored state (the switch has already flipped its look).
    virtual void OnSound();
    virtual void OnMusic();
    /// Turning vibration on buzzes once light, then heavy 0.1 s later.
    virtual void OnVibration();
    /// Services and purchase restore are not offered: their buttons shake.
    virtual void OnServices();
    virtual void OnRestore();
    /// An interstitial advert.
    virtual void OnMediations();
    virtual void UpdateAd() {}
    /// Each switch shows its stored state, without animation.
    virtual void UpdateSound();
    virtual void UpdateMusic();
    virtual void UpdateVibration();
    /// All switches; the vibration switch and label only where the device can vibrate; the
    /// promotion tile with a new draw, when there is something to promote.
    virtual void UpdateButtons();

protected:
    /// Fades the backdrop in (the show is reported once it has) and flies the header in.
    double AnimateShow() override;
    /// Fades the backdrop out, then hides.
    double AnimateHide() override;
};

}  // namespace Kiv::Application::Screens
