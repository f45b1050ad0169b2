#include "Engine/Audio/SoundSource.h"

#include "Engine/Scene/Scene.h"

namespace Engine {

void SoundSource::Play() {
    if (clip == nullptr) return;
    playing = true;
    paused = false;
    ++playSerial;
    // A source on no object belongs to no scene, so no device could play it anyway.
    if (!served && gameObject != nullptr) {
        served = true;
        gameObject->GetScene().Wake<SoundSource>(this);
    }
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
