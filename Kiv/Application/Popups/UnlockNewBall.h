#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Application/Popups/UnlockPopup.h"

namespace Kiv::Application::Popups {

/// Offers one ball that is not owned yet, for a rewarded video or, for a level reward and a
/// player with 200 gems, for 200 gems. Showing it grants nothing; closing it declines the offer.
class UnlockNewBall : public UnlockPopup {
public:
    /// The price of the gem button, whatever the ball's own price.
    static constexpr int32_t kCoinPrice = 200;

    /// Whether the gem button may be offered (level rewards only).
    bool checkCoin = false;

    using Popup::Show;
    /// The periodic offer after a lost game: a random locked CURRENCY or FLAG item of the type,
    /// for a video only. With nothing left to offer, `action` runs at once and nothing is shown.
    virtual void Show(Misc::Item::Type type, Engine::Action action);
    /// The level reward offer of item `index`; `action` runs once the popup has been closed.
    virtual void Show(Misc::Item::Type type, int32_t index, Engine::Action action);
    /// The video button: watched, the ball is granted and presented, then this offer closes;
    /// refused, the offer stays open as it was.
    virtual void OnVideo();
    /// The gem button: with 200 gems or more, 200 are paid and the ball is granted as after a
    /// video; with fewer, nothing happens.
    virtual void OnCoin();

protected:
    double CloseStartY() const override { return 200.0; }
    /// The gem button for a level reward the player can pay, else the video button.
    Kiv::Entities::Button* OfferButton() override;

private:
    /// Presents the granted ball; when that popup closes, this offer closes with its own flow.
    void Grant();
};

}  // namespace Kiv::Application::Popups
