#include "Engine/Audio/SoundSource.h"

namespace Engine {

void SoundSource::Play() {
    if (clip == nullptr) return;
    playing = true;
    paused = false;
    ++playSerial;
}

void SoundSource::Stop() {
    playing = false;
    paused = false;
}

void SoundSource::Pause() {
    if (playing) paused = true;
}

void SoundSource::UnPause() { paused = false; }

}  // namespace Engine
