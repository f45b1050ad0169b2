/*
 * Shows the time left until the stored wheel time and, once that has passed and nothing is moving,
 * resets the wheel screen.
 */
#include "Kiv/Application/Misc/DisplayWheelCounter.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Misc/DisplayWheel.h"
#include "Kiv/Application/Screens/GameWheel.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"

namespace Kiv::Application::Misc {

// With nothing stored the time is 0, which is already past, so the countdown counts as run out.
int32_t DisplayWheelCounter::GetTime() const { return Storage::GetInt("wheel.time", 0); }

void DisplayWheelCounter::Tick() {
    const int32_t t = GetTime();
    if (text != nullptr)
        text->SetData({Times::Decorate(Times::HoursLeft(t)), Times::Decorate(Times::MinutesLeft(t)),
                       Times::Decorate(Times::SecondsLeft(t))});
    if (t - Times::Now() > 0) return;
    Screens::GameWheel* screen = controller->screens.wheel;
    const Node* disc = screen->wheel != nullptr ? screen->wheel->background : nullptr;
    // A reset during a spin would cut into its animation; the check repeats on the next Tick.
    const bool moving = GetTween("animation") || (disc != nullptr && disc->GetTween("animation"));
    if (!moving) screen->OnReset();
}

}  // namespace Kiv::Application::Misc
