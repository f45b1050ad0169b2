#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Function.h"
#include "Kiv/Node.h"

namespace Kiv::Audio {

/// The behaviour shared by the sound and music switches: a stored on/off state consulted by
/// every play and fade. Sound and Music are two instances with their own key.
class AudioSwitch {
public:
    /// Stored as these numbers.
    enum class State : int32_t { ENABLE = 0, DISABLE = 1 };
    using FadeCallback = Engine::Function<void(Engine::SoundSource*), 48>;

    explicit AudioSwitch(std::string_view storageKey) : key(storageKey) {}
    virtual ~AudioSwitch() = default;

    /// The switch, read from the store the first time it is needed.
    State GetState();
    /// Sets the volume when above -1, the pitch when above -1, then plays; only while enabled.
    void Play(Engine::SoundSource* source, double volume, double pitch);
    /// Moves the source's object to the parent's world position and plays it; only while enabled.
    void Play(Node* parent, Engine::SoundSource* source);
    void Stop(Engine::SoundSource* source);
    /// Plays when asked and not playing, sets the volume to `start`, then tweens it to `finish`
    /// over `time` (InOutSine) on a free-standing sequence and calls back; nothing while disabled.
    void Fade(Engine::SoundSource* source, double time, double start, double finish, FadeCallback callback, bool play);
    /// Flips the switch, stores and saves it; returns the new state.
    virtual State ChangeState();
    /// Forgets the loaded state (tests, a wiped store).
    void Forget() { loaded = false; }

private:
    std::string_view key;
    State state = State::ENABLE;
    bool loaded = false;
};

}  // namespace Kiv::Audio
