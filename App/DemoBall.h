#pragma once

#include <cmath>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformMath.h"

namespace App {

/// Rolls the demo ball down the staircase by animating its transform: one hop per step,
/// spinning about x as it goes, with a sound and a spray of sparks at each landing.
class DemoBall : public Engine::Behaviour {
public:
    DemoBall(const Engine::Clock& clock, float stepDrop, float stepLength, int steps)
        : clock(clock), stepDrop(stepDrop), stepLength(stepLength), steps(steps) {}

    Engine::SoundSource* landing = nullptr;
    Engine::ParticleEmitter* sparks = nullptr;

    /// Seconds per hop from one step to the next.
    static constexpr float kHop = 0.5f;

    void Tick() override {
        const float t = static_cast<float>(clock.Time()) / kHop;
        const int hop = static_cast<int>(t) % (steps - 1);
        const float phase = t - std::floor(t);
        const float radius = 0.6f;
        // A parabola from the middle of one step to the middle of the next, over the edge.
        const float fromY = -static_cast<float>(hop) * stepDrop, toY = fromY - stepDrop;
        const float arc = 4.0f * 1.2f * phase * (1.0f - phase);
        gameObject->localPosition = Engine::Vec3(std::sin(t * 0.7f) * 1.2f, fromY + (toY - fromY) * phase + arc + 0.5f + radius,
                                                 (static_cast<float>(hop) + phase) * stepLength);
        gameObject->localRotation.x = Engine::TransformMath::WrapDegrees(static_cast<float>(clock.Time()) * 360.0f);
        if (hop != lastHop) {
            lastHop = hop;
            if (landing != nullptr) landing->Play();
            if (sparks != nullptr) {
                sparks->gameObject->localPosition = gameObject->localPosition - Engine::Vec3(0, radius, 0);
                sparks->Play();
            }
        }
    }

private:
    const Engine::Clock& clock;
    float stepDrop;
    float stepLength;
    int steps;
    int lastHop = -1;
};

}  // namespace App
