/*
 * Defines the two global switches and makes a flip of the music one pause or resume the sources of
 * its scene.
 */
#include "Kiv/Audio/Music.h"
#include "Kiv/Audio/Sound.h"

namespace Kiv::Audio {

AudioSwitch Sound("states.sound");
MusicSwitch Music;

AudioSwitch::State MusicSwitch::ChangeState() {
    // The base flips and saves first, so the choice is stored even when no scene has been set.
    const State state = AudioSwitch::ChangeState();
    if (scene == nullptr) return state;
    for (Engine::Component* part : scene->PartsOf<Engine::SoundSource>()) {
        auto* source = static_cast<Engine::SoundSource*>(part);
        if (state == State::ENABLE)
            source->UnPause();
        else
            source->Pause();
    }
    return state;
}

}  // namespace Kiv::Audio
