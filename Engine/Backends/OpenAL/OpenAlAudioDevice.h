#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioDevice.h"

typedef struct ALCdevice_struct ALCdevice;
typedef struct ALCcontext_struct ALCcontext;

namespace Engine {

/// Plays through OpenAL Soft: a fixed set of sources (voices); each clip becomes a buffer on
/// its first play. Sounds are not placed in space: every voice plays at the listener.
class OpenAlAudioDevice final : public AudioDevice {
public:
    static constexpr int32_t kVoices = 32;

    /// The default output device; null (with the reason logged) when none opens, so the caller
    /// can fall back to the null device and keep running.
    static std::unique_ptr<OpenAlAudioDevice> OpenDefault();
    /// A loopback device that renders only when asked (RenderSamples): for tests.
    static std::unique_ptr<OpenAlAudioDevice> OpenLoopback(int32_t sampleRate);
    ~OpenAlAudioDevice() override;

    bool IsAudible() const override { return true; }

    /// Loopback devices only: mixes `frames` stereo frames of 16-bit samples into `out`
    /// (2 x frames values).
    void RenderSamples(int16_t* out, int32_t frames);

protected:
    int32_t StartVoice(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void ApplyVoice(int32_t voice, float gain, float pitch, bool loop, bool paused) override;
    void StopVoice(int32_t voice) override;
    bool VoiceFinished(int32_t voice) override;

private:
    OpenAlAudioDevice() = default;
    bool Start(ALCdevice* opened);
    uint32_t BufferOf(const AudioClip& clip);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    std::array<uint32_t, kVoices> sources{};
    std::array<bool, kVoices> busy{};
    std::vector<uint32_t> buffers;
};

}  // namespace Engine
