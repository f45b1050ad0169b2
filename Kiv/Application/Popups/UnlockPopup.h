#pragma once

#include <cstdint>

#include "Engine/Audio/SoundSource.h"
#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Popups {

/// The look the three unlock popups share: a backdrop, a turning decoration, the skin's preview
/// (a ball, or a swinging plate in a random colour of the scheme), its title and the buttons
/// rising from below, with a sound. Parts the scene leaves unset are skipped.
class UnlockPopup : public Popup {
public:
    struct Buttons {
        /// Closes the popup; its flow goes on.
        Kiv::Entities::Button* close = nullptr;
        /// The new-ball offer's video and gem buttons (that popup only).
        Kiv::Entities::Button* btnVideo = nullptr;
        Kiv::Entities::Button* btnCoin = nullptr;
    };
    struct Texts {
        /// The title over a ball / a plate.
        Kiv::Entities::Text* title1 = nullptr;
        Kiv::Entities::Text* title2 = nullptr;
    };
    struct Audio {
        /// Played as the popup opens.
        Engine::SoundSource* action = nullptr;
    };

    Buttons buttons;
    Texts texts;
    Node* background = nullptr;
    Node* decoration = nullptr;
    /// The ball preview and the plate preview (3D, on the canvas).
    Node* element1 = nullptr;
    Node* element2 = nullptr;
    Audio audio;
    Misc::Item::Type type = Misc::Item::Type::NONE;
    /// The item presented.
    int32_t index = 0;

    /// The close button: hides the popup, then runs the action given to Show.
    virtual void OnClose();

    /// The entrance of the item `index` of `type`.
    double AnimateShow() override;
    /// Everything fades away; hidden after 0.5 s.
    double AnimateHide() override;

protected:
    /// Where the close button starts (it rises by 200 after 1 s).
    virtual double CloseStartY() const { return 300.0; }
    /// Which of btnVideo and btnCoin rises in beside the close button; the other is taken away.
    virtual Kiv::Entities::Button* OfferButton() { return nullptr; }
    /// Takes the buttons away, then has the result screen refresh when the game is in FINISH.
    void OnHidden() override;
};

}  // namespace Kiv::Application::Popups
