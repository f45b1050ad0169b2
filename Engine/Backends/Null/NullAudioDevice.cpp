/*
 * Simulates a fixed pool of voices without making sound. Starting claims the first free slot,
 * advancing moves its position, and the slot stays taken until it is stopped, even after its clip
 * has run out.
 */
#include "Engine/Backends/Null/NullAudioDevice.h"

namespace Engine {

int32_t NullAudioDevice::StartVoice(const AudioClip& clip, float, float pitch, bool loop) {
    for (int32_t i = 0; i < kVoices; ++i) {
        Voice& voice = voices[static_cast<std::size_t>(i)];
        if (voice.live) continue;
        voice = Voice{true, loop, false, pitch, 0.0, clip.Duration()};
        return i;
    }
    return -1;
}

void NullAudioDevice::ApplyVoice(int32_t index, float, float pitch, bool loop, bool paused) {
    Voice& voice = voices[static_cast<std::size_t>(index)];
    voice.pitch = pitch;
    voice.loop = loop;
    voice.paused = paused;
}

void NullAudioDevice::StopVoice(int32_t index) { voices[static_cast<std::size_t>(index)].live = false; }

bool NullAudioDevice::VoiceFinished(int32_t index) {
    const Voice& voice = voices[static_cast<std::size_t>(index)];
    // A looping position is not wrapped, so turning loop off after one full length finishes the
    // voice at once.
    return !voice.loop && voice.position >= voice.duration;
}

void NullAudioDevice::Advance(float delta) {
    for (Voice& voice : voices)
        if (voice.live && !voice.paused) voice.position += static_cast<double>(delta) * voice.pitch;
}

}  // namespace Engine
