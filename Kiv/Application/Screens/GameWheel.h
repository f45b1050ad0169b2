#pragma once

#include <cstdint>

#include "Kiv/Application/Misc/DisplayWheel.h"
#include "Kiv/Application/Screens/Screen.h"

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Screens {

/// The fortune wheel of WHEEL: a free spin once an hour ("wheel.time"), in between a spin for a
/// rewarded video. Every spin, free or paid, starts the hour again; no button works while the
/// wheel turns.
class GameWheel : public Screen {
public:
    struct Buttons {
        Kiv::Entities::Button* close = nullptr;
        /// The free spin, and the spin for a video.
        Kiv::Entities::Button* action1 = nullptr;
        Kiv::Entities::Button* action2 = nullptr;
    };
    struct Texts {
        Kiv::Entities::Text* title = nullptr;
    };

    /// The cooldown of the free spin, in seconds.
    static constexpr int32_t kCooldown = 3600;

    /// The free spin is available: "wheel.time" is now or past.
    static bool IsFreeSpin();

    Buttons buttons;
    Texts texts;
    /// Full-screen backdrop and header ornament.
    Node* background = nullptr;
    Node* decoration = nullptr;
    /// The countdown to the next free spin (carries the DisplayWheelCounter).
    Node* counter = nullptr;
    Misc::DisplayWheel* wheel = nullptr;

    /// The backdrop fades in (the show is reported 0.2 s later), the header and close button drop
    /// in, and the free spin, or the video spin with the countdown, rises in.
    double AnimateShow() override;

    /// The countdown ran out while shown: the free spin replaces the video spin.
    virtual void OnReset();
    /// A spin begins: every button goes; 0.2 s later the hour starts again from then.
    virtual void OnWheelStart();
    /// Hands out the prize, brings the close button back, then offers the video spin.
    virtual void OnWheelFinish(Misc::DisplayWheel::Type type, int32_t parameter);
    /// Hides, then back to the state before WHEEL.
    virtual void OnClose();
    virtual void OnAction1();
    /// After a watched video, a spin; otherwise the button shakes and the screen closes.
    virtual void OnAction2();

protected:
    /// The countdown, the wheel and both spin buttons go.
    void OnHidden() override;

private:
    void Spin();
    void PayGems(int32_t gems);
    void ShowCounter(double delay);
};

}  // namespace Kiv::Application::Screens
