#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Tween/TweenEngine.h"

namespace {

struct Log {
    std::vector<std::string> entries;
};

// The log pointer has to be set before the scene calls a hook; the fixture does so before
// InitializePending.
struct Hooks : Engine::Behaviour {
    Log* log = nullptr;
    void Begin() override { log->entries.push_back("Begin"); }
    void Tick() override { log->entries.push_back("Tick"); }
    void LateTick() override { log->entries.push_back("LateTick"); }
    void PhysicsTick() override { log->entries.push_back("PhysicsTick"); }
};

struct RecordingPhysics : Engine::PhysicsWorld {
    Log* log = nullptr;
    // Four characters keep "0.02" of "0.020000", so expected entries stay short.
    void Step(float delta) override { log->entries.push_back("Step " + std::to_string(delta).substr(0, 4)); }
    void SetGravity(const Engine::Vec3&) override {}
    bool CastRay(const Engine::Vec3&, const Engine::Vec3&, uint32_t, Hit&) const override { return false; }
};

// The callbacks capture this and the stages point at members, so a fixture must stay where it was
// built.
struct Fixture {
    Fixture() {
        scene.CreateObject("o")->Add<Hooks>()->log = &log;
        scene.InitializePending();
        physics.log = &log;
        Engine::FrameStages stages;
        stages.events = [this](float) { log.entries.push_back("events"); };
        stages.physics = &physics;
        stages.tweens = &tweens;
        stages.frozen = [this] { return frozen; };
        stages.present = [this](float) { log.entries.push_back("present"); };
        loop = std::make_unique<Engine::FrameLoop>(scene, clock, std::move(stages));
        // A tween callback marks where the tween stage runs.
        tweens.CreateSequence().AppendCallback([this] { log.entries.push_back("tweens"); });
    }
    Log log;
    Engine::Scene scene;
    Engine::Clock clock;
    Engine::TweenEngine tweens;
    RecordingPhysics physics;
    bool frozen = false;
    // Declared last and so destroyed first, while the scene, clock, physics and tweens it was
    // given still exist.
    std::unique_ptr<Engine::FrameLoop> loop;
};

}  // namespace

TEST(FrameLoop, StagesRunInTheirOrder) {
    Fixture f;
    // The first frame begins the behaviour (physics ticks only reach begun ones); the sequence
    // made before it starts playing in the frame after.
    f.loop->RunFrame(0.025);
    EXPECT_EQ(f.log.entries, (std::vector<std::string>{"events", "Step 0.02", "Begin", "Tick", "LateTick", "present"}));
    f.log.entries.clear();
    // The first frame left 0.005 s after its one step; with 0.02 more that makes 0.025, again one
    // step, clear of the rounding at an exact multiple.
    f.loop->RunFrame(0.02);
    const std::vector<std::string> expected = {"events", "PhysicsTick", "Step 0.02", "Tick",
                                               "tweens", "LateTick", "present"};
    EXPECT_EQ(f.log.entries, expected);
}

TEST(FrameLoop, PhysicsStepsAtFiftyHertzFromSixtyHertzFrames) {
    Fixture f;
    int steps = 0;
    // One second in frames shorter than the 0.02 s step: some frames run no step, and the time
    // left over has to carry on to reach 50.
    for (int i = 0; i < 60; ++i) f.loop->RunFrame(1.0 / 60.0);
    // rfind from position 0 tests for a prefix, so "PhysicsTick" is not counted.
    for (const auto& entry : f.log.entries) steps += entry.rfind("Step", 0) == 0;
    EXPECT_EQ(steps, 50);
}

TEST(FrameLoop, AtMostFiveStepsAFrameAndNoBacklog) {
    Fixture f;
    // One second holds 50 steps of 0.02 s. If the excess were kept, the short frame that follows
    // would still be catching up.
    f.loop->RunFrame(1.0);
    f.log.entries.clear();
    f.loop->RunFrame(0.02);
    int steps = 0;
    for (const auto& entry : f.log.entries) steps += entry.rfind("Step", 0) == 0;
    EXPECT_LE(steps, 2);
}

TEST(FrameLoop, FrozenFramesOnlyPumpAndPresent) {
    Fixture f;
    f.frozen = true;
    f.loop->RunFrame(0.1);
    EXPECT_EQ(f.log.entries, (std::vector<std::string>{"events", "present"}));
    // The unscaled clock moves on even while frozen.
    EXPECT_NEAR(f.clock.UnscaledTime(), 0.1, 1e-12);
}
