#include "Engine/Scene/FrameLoop.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Tween/TweenEngine.h"

namespace Engine {

FrameLoop::FrameLoop(Scene& ownedScene, Clock& runningClock, FrameStages frameStages)
    : scene(ownedScene), clock(runningClock), stages(std::move(frameStages)) {}

void FrameLoop::RunFrame(double delta) {
    clock.Advance(delta);
    const float unscaled = clock.UnscaledDeltaTime();
    stages.events(unscaled);
    const bool frozen = stages.frozen && stages.frozen();
    if (!frozen) {
        StepPhysics();
        scene.RunBegins();
        scene.RunTicks();
        if (stages.tweens != nullptr) stages.tweens->Update(clock.DeltaTime(), unscaled);
        scene.RunLateTicks();
    }
    stages.present(unscaled);
}

void FrameLoop::StepPhysics() {
    accumulator += clock.DeltaTime();
    int steps = 0;
    // A thousandth of a step of slack keeps 60 Hz frames from drifting a step late.
    while (accumulator >= kPhysicsStep - 1e-6 && steps < kMaxPhysicsSteps) {
        scene.RunPhysicsTicks();
        if (stages.physics != nullptr) stages.physics->Step(static_cast<float>(kPhysicsStep));
        accumulator -= kPhysicsStep;
        ++steps;
    }
    // A long stall does not queue up steps for later frames.
    if (accumulator > kPhysicsStep) accumulator = kPhysicsStep;
}

}  // namespace Engine
