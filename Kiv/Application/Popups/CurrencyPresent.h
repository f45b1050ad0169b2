#pragma once

#include <cstdint>

#include "Engine/Audio/SoundSource.h"
#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Popups {

/// The timed present's popup: bursts gems and credits 50 of them. The gift itself (FIRST)
/// offers 50 more for a rewarded video; the bonus (SECOND) closes itself after 2 s.
class CurrencyPresent : public Popup {
public:
    enum class Type : int32_t { NONE = 0, FIRST = 1, SECOND = 2 };
    struct Buttons {
        /// Watch a video for more; its click is bound to OnAction.
        Kiv::Entities::Button* action = nullptr;
        /// Bound to OnClose.
        Kiv::Entities::Button* close = nullptr;
    };
    struct Texts {
        /// The amount, "^1".
        Kiv::Entities::Text* currency = nullptr;
    };
    struct Audio {
        Engine::SoundSource* action = nullptr;
    };

    /// The gems each showing credits.
    static constexpr int32_t kGems = 50;

    Buttons buttons;
    Texts texts;
    /// The gem icon, the backdrop the burst plays over, a turning glow and a ring.
    Node* currency = nullptr;
    Node* background = nullptr;
    Node* decoration1 = nullptr;
    Node* decoration2 = nullptr;
    Audio audio;
    Type type = Type::NONE;

    using Popup::Show;
    /// Remembers the kind, then shows the popup.
    virtual void Show(Type kind);
    /// The video button: after a watched video the popup starts again as the bonus.
    virtual void OnAction();
    /// Hides the popup.
    virtual void OnClose();

protected:
    /// Shown at once; the parts grow in, the gems burst and are credited 0.5 s later. A popup
    /// without its parts (a reduced scene) credits nothing.
    double AnimateShow() override;
    /// The parts fade away over half a second (at once when the bonus replaces the gift).
    double AnimateHide() override;
    /// Both buttons go.
    void OnHidden() override;

private:
    bool Wired() const;
    void BurstAndCredit();

    /// Set while the bonus replaces the gift, which then hides without its exit.
    bool replacing = false;
};

}  // namespace Kiv::Application::Popups
