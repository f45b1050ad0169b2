/*
 * Brings the device's voices into line with the scene's sound sources on each Update. Woken
 * sources join the serving list, SyncSource starts, adjusts or stops the voice of each, and idle
 * ones leave. Started clips are also noted in a ring that Played reads, oldest first.
 */
#include "Engine/Audio/AudioDevice.h"

#include <algorithm>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Fatal.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

const AudioClip& AudioDevice::Played(int32_t index) const {
    const int32_t count = PlayedCount();
    KIV_ASSERT(index >= 0 && index < count, "AudioDevice::Played(%d) outside 0..%d", index, count - 1);
    // If 10 sounds were started and 4 are kept, oldest is 6, so index 0 reads start 6 and index 3
    // reads start 9, the latest.
    const int64_t oldest = playedCount - count;
    return *played[static_cast<std::size_t>((oldest + index) % kHistory)];
}

void AudioDevice::Update(Scene& scene, float delta) {
    Advance(delta);
    const std::size_t before = serving.size();
    scene.TakeWoken<SoundSource>(serving);
    // Sorting is needed only after additions, since dropping idle sources below keeps the order of
    // the rest.
    if (serving.size() != before)
        std::sort(serving.begin(), serving.end(),
                  [](const Component* a, const Component* b) { return a->partIndex < b->partIndex; });
    // Idle sources (not playing, no voice) would do nothing here; they leave the list.
    std::size_t kept = 0;
    for (Component* part : serving) {
        auto& source = *static_cast<SoundSource*>(part);
        SyncSource(source);
        if (source.playing || source.voice >= 0)
            serving[kept++] = part;
        else
            source.served = false;
    }
    serving.resize(kept);
}

void AudioDevice::SyncSource(SoundSource& source) {
    if (source.playing && source.clip == nullptr) source.playing = false;  // the clip was taken away
    // Differing serials mark a start not yet acted on; the clip is not null here, as the line
    // above stops a source without one.
    const bool restart = source.playing && source.playSerial != source.startedSerial;
    // The old voice is given back before a restart asks for a new one, so a source never holds
    // two.
    if (source.voice >= 0 && (restart || !source.playing)) {
        StopVoice(source.voice);
        source.voice = -1;
    }
    const float gain = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
    const float pitch = std::max(source.pitch, 0.01f);
    if (restart) {
        source.startedSerial = source.playSerial;
        source.voice = StartVoice(*source.clip, gain, pitch, source.loop);
        // Noted before the voice is checked, so dropped sounds appear in the history too.
        played[static_cast<std::size_t>(playedCount % kHistory)] = source.clip;
        ++playedCount;
        if (source.voice < 0) {
            source.playing = false;  // no voice free: the sound is dropped, as a busy mixer would
            return;
        }
    }
    if (source.voice < 0) return;
    if (VoiceFinished(source.voice)) {
        StopVoice(source.voice);
        source.voice = -1;
        source.playing = false;
        source.paused = false;
        return;
    }
    ApplyVoice(source.voice, gain, pitch, source.loop, source.paused);
}

}  // namespace Engine
