#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

class PhysicsWorld;
class TweenEngine;

/// What a frame runs besides the scene's own hooks; every entry may be empty.
struct FrameStages {
    /// (1) Platform events: pointer, keys, the application's pause. Gets the unscaled delta.
    Function<void(float)> events;
    /// (2) The physics world stepped in fixed steps.
    PhysicsWorld* physics = nullptr;
    /// (4) The tween engine.
    TweenEngine* tweens = nullptr;
    /// True while the game is frozen (a full-screen advert): stages (2) to (5) are skipped.
    Function<bool()> frozen;
    /// (6) Effects, sound and drawing. Gets the unscaled delta.
    Function<void(float)> present;
};

/// Runs frames in the fixed order: (1) events, (2) fixed physics steps of 0.02 s (at most 5
/// a frame, each after the PhysicsTick hooks), (3) Begin then Tick, (4) tweens, (5) LateTick,
/// (6) present. Sequences made in a frame start playing in the next.
class FrameLoop {
public:
    static constexpr double kPhysicsStep = 0.02;
    static constexpr int kMaxPhysicsSteps = 5;

    FrameLoop(Scene& scene, Clock& clock, FrameStages stages);

    /// One frame of `delta` seconds of unscaled time.
    void RunFrame(double delta);

    Scene& GetScene() const { return scene; }
    Clock& GetClock() const { return clock; }

private:
    void StepPhysics();

    Scene& scene;
    Clock& clock;
    FrameStages stages;
    double accumulator = 0.0;
};

}  // namespace Engine
