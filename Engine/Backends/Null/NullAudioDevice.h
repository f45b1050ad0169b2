#pragma once

#include <array>

#include "Engine/Audio/AudioDevice.h"

namespace Engine {

/// Plays into nothing: keeps each voice's position on the frame clock, so sources end when
/// their clip would have, and records every start like any device. Used headless, in tests
/// and when no sound device opens.
class NullAudioDevice final : public AudioDevice {
public:
    static constexpr int32_t kVoices = 64;

    bool IsAudible() const override { return false; }

protected:
    int32_t StartVoice(const AudioClip& clip, float gain, float pitch, bool loop) override;
    void ApplyVoice(int32_t voice, float gain, float pitch, bool loop, bool paused) override;
    void StopVoice(int32_t voice) override;
    bool VoiceFinished(int32_t voice) override;
    void Advance(float delta) override;

private:
    struct Voice {
        bool live = false;
        bool loop = false;
        bool paused = false;
        float pitch = 1.0f;
        double position = 0.0;
        double duration = 0.0;
    };
    std::array<Voice, kVoices> voices{};
};

}  // namespace Engine
