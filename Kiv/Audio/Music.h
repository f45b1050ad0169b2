#pragma once

#include "Engine/Scene/Scene.h"
#include "Kiv/Audio/AudioSwitch.h"

namespace Kiv::Audio {

/// The music switch, stored as "states.music" (0 on, 1 off; on by default). Switching it off
/// pauses every sound source of the scene (effects too, active or not); on resumes them.
class MusicSwitch : public AudioSwitch {
public:
    MusicSwitch() : AudioSwitch("states.music") {}
    /// The scene whose sources are paused and resumed.
    void UseScene(Engine::Scene* target) { scene = target; }
    State ChangeState() override;

private:
    Engine::Scene* scene = nullptr;
};

extern MusicSwitch Music;

}  // namespace Kiv::Audio
