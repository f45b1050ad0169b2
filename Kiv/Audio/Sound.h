#pragma once

#include "Kiv/Audio/AudioSwitch.h"

namespace Kiv::Audio {

/// The sound-effect switch, stored as "states.sound" (0 on, 1 off; on by default). Every
/// effect of the game plays through it: Sound.Play(source, -1, -1).
extern AudioSwitch Sound;

}  // namespace Kiv::Audio
