#pragma once

#include <array>
#include <cstdint>

#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Entities {
class Button;
}

namespace Kiv::Application::Misc {
class DisplayPromotionCounter;
class DisplayPromotionElement;
}  // namespace Kiv::Application::Misc

namespace Kiv::Application::Screens {

/// The seven-day sign-in calendar of PROMOTION. Showing it while a reward is due begins a reward
/// day: the streak goes on from yesterday's day (day 7 wraps to 1) or restarts at day 1 after a
/// whole day missed. Today's tile claims the day's gems (or the day-7 skin), the double button
/// doubles them for a rewarded video, and only then does the close button come.
class SignIn : public Screen {
public:
    struct Buttons {
        Kiv::Entities::Button* close = nullptr;
        /// Doubles today's reward for a rewarded video.
        Kiv::Entities::Button* btnDouble = nullptr;
    };

    static constexpr int32_t kDays = 7;

    Buttons buttons;
    /// The calendar panel that slides in and out.
    Node* background = nullptr;
    /// The seven day tiles.
    std::array<Misc::DisplayPromotionElement*, kDays> elements{};
    /// The countdown to the next reward; may be null.
    Misc::DisplayPromotionCounter* counter = nullptr;
    /// Today's streak day, 1 to 7; 0 until a reward day begins in this run of the program.
    int32_t index = 0;

    /// A reward is due: more than 24 hours since "promotion.time".
    virtual bool State() const;
    /// Today's streak day.
    virtual int32_t GetIndex() const { return index; }
    /// Today's reward is still to be claimed.
    bool IsClaimable() const { return claimable; }

    /// Fades the backdrop in, shows at once (the day rule runs then) and slides the panel in
    /// from the right.
    double AnimateShow() override;
    /// The panel falls and fades away; the screen hides 1 s later.
    double AnimateHide() override;

    /// Today's tile was claimed: the double button goes, the panel settles lower and the close
    /// button rises in, usable 3.85 s after the claim.
    virtual void OnComplete();
    virtual void OnClick() {}
    /// Hides, then by the previous state: MENU after the program start, FINISH after a run, back
    /// to the previous state otherwise. Only once per showing.
    virtual void OnClose();
    /// A rewarded video; when it was watched, today's tile claims double.
    virtual void OnDouble();

protected:
    /// The day rule, then the tiles and the double button (or, with today already claimed, the
    /// close button).
    void OnShown() override;

private:
    /// Begins a reward day when one is due: continues or restarts the streak and stores it.
    void BeginRewardDay();
    void ShowClose(double delay);

    bool claimable = false;
    bool closing = false;
};

}  // namespace Kiv::Application::Screens
