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

    /// Shown at once; the parts grow in, the gems burst and are credited 0.5 s later. Returns
    /// true, or false for a popup without its parts (a reduced scene), which credits nothing.
    bool CustomShow() override;
    /// The parts fade away; half a second later the popup has hidden and is destroyed.
    bool CustomHide() override;

protected:
    /// Both buttons go.
    void OnHidden() override;

private:
    bool Wired() const;
    void BurstAndCredit();
};

}  // namespace Kiv::Application::Popups
