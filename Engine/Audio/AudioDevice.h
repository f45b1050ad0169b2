#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

class Component;
class Scene;
class SoundSource;

/// Plays the scene's SoundSource parts. Update, once a frame, brings the device in line with
/// every source that is not idle: starts those played since the last call, applies volume, pitch, loop, mute and
/// pause, stops the stopped ones and marks finished clips as no longer playing. Every start is
/// recorded, so tests and the automation driver can list the sounds played recently.
class AudioDevice {
public:
    static constexpr int32_t kHistory = 64;

    // Room for more sources at once than any device has voices, so serving them never grows
    // the list during play.
    AudioDevice() { serving.reserve(64); }
    virtual ~AudioDevice() = default;

    /// `delta`: seconds since the previous Update (the null device's clock).
    void Update(Scene& scene, float delta);

    /// Clips started, oldest first (the last kHistory of them).
    int32_t PlayedCount() const { return static_cast<int32_t>(playedCount < kHistory ? playedCount : kHistory); }
    const AudioClip& Played(int32_t index) const;
    void ClearPlayed() { playedCount = 0; }

    /// False for the null device.
    virtual bool IsAudible() const = 0;

protected:
    /// Starts `clip` from its beginning on a free voice with the given parameters; -1 when
    /// none is free.
    virtual int32_t StartVoice(const AudioClip& clip, float gain, float pitch, bool loop) = 0;
    /// Sets a started voice's parameters (called every Update while it lives).
    virtual void ApplyVoice(int32_t voice, float gain, float pitch, bool loop, bool paused) = 0;
    virtual void StopVoice(int32_t voice) = 0;
    /// A non-looping voice that reached its end.
    virtual bool VoiceFinished(int32_t voice) = 0;
    /// Moves the device's own clock (the real devices play in real time and ignore it).
    virtual void Advance(float) {}

private:
    void SyncSource(SoundSource& source);

    // Sources played and not yet idle again, in the scene's order of sources, so voices start
    // in the same order as a walk over every source would start them.
    std::vector<Component*> serving;
    std::array<const AudioClip*, kHistory> played{};
    int64_t playedCount = 0;
};

}  // namespace Engine
