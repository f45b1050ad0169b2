#pragma once

#include "Engine/Audio/SoundSource.h"
#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// A gem, or in its gift look a gift (tag "COIN"), that the ball collects. Parented to its
/// plate by the generator, so it is recycled with the plate. Keeps its own colours.
class Coin : public Element {
public:
    struct AudioSources {
        /// Played when the ball collects the pickup.
        Engine::SoundSource* coin = nullptr;
    };

    AudioSources audioSources;

    /// Starts the endless bob: up 0.4 over 0.5 s, down again over 0.5 s (InOutSine).
    void OnCreate() override;
    void OnDestroy() override {}
    void UpdateColor() override {}
    /// As every element; and once the ball is past it during a run it goes at once: the ball
    /// never comes back for it, and the camera behind the ball would pass right through it.
    void Tick() override;
};

}  // namespace Kiv::Application::Entities
