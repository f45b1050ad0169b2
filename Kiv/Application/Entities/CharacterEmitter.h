#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Kiv::Application::Entities {

/// One of the ball's particle effects as the ball drives it: shown or hidden with its scene
/// object, and playing or stopped. It keeps only that state; drawing the particles belongs to
/// the renderer's emitter on the same object, which follows the same Play / Stop calls.
class CharacterEmitter : public Engine::Behaviour {
public:
    /// Starts emitting; `withChildren` also plays every CharacterEmitter below the object.
    void Play(bool withChildren = true);
    /// Stops emitting; `withChildren` also stops every CharacterEmitter below the object.
    void Stop(bool withChildren = true);
    bool IsPlaying() const { return playing; }
    /// Times Play was called, for whoever watches the effect (the driver, tests).
    int plays = 0;

private:
    void SetPlaying(bool play, bool withChildren);
    bool playing = false;
};

}  // namespace Kiv::Application::Entities
