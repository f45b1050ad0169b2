#pragma once

#include <cstdint>

#include "Engine/Audio/SoundSource.h"
#include "Kiv/Application/Popups/Popup.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application::Popups {

/// The gem reward popup: shows an amount, bursts gems over the screen 0.5 s after the show and
/// credits the amount then, exactly once, and closes itself 2 s after the show. A popup
/// without its parts (a reduced scene) still credits and closes on time.
class CurrencyPromotion : public Popup {
public:
    struct Audio {
        /// The gem burst.
        Engine::SoundSource* action = nullptr;
    };

    /// The amount, "^1".
    Kiv::Entities::Text* text = nullptr;
    /// The gem icon, the backdrop the gems burst over, a glow and a ring.
    Node* currency = nullptr;
    Node* background = nullptr;
    Node* decoration1 = nullptr;
    Node* decoration2 = nullptr;
    Audio audio;
    /// The amount the burst credits.
    int32_t value = 0;

    using Popup::Show;
    /// Shows the popup for `amount` gems. On a popup already shown, before its burst, only the
    /// amount it will credit changes.
    virtual void Show(int32_t amount);

    double AnimateShow() override;
    /// Everything fades away; hidden after 0.5 s.
    double AnimateHide() override;

private:
    void BurstAndCredit();
    /// Adds the amount to the gems and saves them.
    void Credit();

    /// Shown and not yet credited.
    bool owed = false;
};

}  // namespace Kiv::Application::Popups
