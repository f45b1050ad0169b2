#pragma once

#include <cstdint>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A sound attached to a scene object. The calls below change its state at once; the audio
/// device picks the change up at its next Update (once a frame), so a source played and
/// stopped within one frame is never heard. Every source of a scene is reachable through
/// Scene::PartsOf<SoundSource>(); Play() files the source with its scene, so the device looks
/// only at the sources played since and those it still serves.
class SoundSource : public Component {
public:
    const AudioClip* clip = nullptr;
    /// 0..1 (values outside are clamped when played).
    float volume = 1.0f;
    /// Playback rate: 2 plays an octave higher and twice as fast.
    float pitch = 1.0f;
    bool loop = false;
    /// Plays silently (time still moves).
    bool mute = false;

    /// Starts the clip from its beginning (again, when already playing); nothing without a clip.
    void Play();
    /// Ends playback; a later UnPause does nothing.
    void Stop();
    /// Holds playback where it is; only a playing source pauses.
    void Pause();
    /// Continues a paused source from where it was.
    void UnPause();
    void Resume() { UnPause(); }

    /// Playing and not paused.
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return playing && paused; }

private:
    friend class AudioDevice;
    bool playing = false;
    bool paused = false;
    // Play() bumps playSerial; the device restarts the voice when its copy differs.
    uint32_t playSerial = 0;
    uint32_t startedSerial = 0;
    int32_t voice = -1;
    // Filed with the scene by Play() or served by the device; the device clears it once the
    // source is idle again, so the scene files each source at most once meanwhile.
    bool served = false;
};

}  // namespace Engine
