/*
 * Raises a value with each use and restarts a timer that resets it after a quiet spell.
 */
#include "Kiv/Audio/State.h"

#include "Engine/Tween/TweenEngine.h"
#include "Kiv/TweenLibrary.h"

namespace Kiv::Audio {

double State::Update(double step) {
    index += 1;
    value += step;
    if (pause > 0) {
        // Without this, the timer of an earlier use would reset the ladder in the middle of a
        // climb.
        sequence.Kill();
        sequence = TweenLibrary::Get().CreateSequence();
        sequence.AppendInterval(static_cast<float>(pause)).AppendCallback([this] { Reset(); });
    }
    // Starting at 1 with a step of 0.5, successive uses return 1, 1.5 and 2.
    return value - step;
}

}  // namespace Kiv::Audio
