/*
 * Times one physics step of a ball rolling down a long slope of boxes in the Bullet world, with
 * still plates and with moving ones. Slope builds the scene and drives it: a step moves the
 * plates, runs the scene's physics ticks, advances the world and sends the ball back up once its
 * run is over. The benchmark warms a slope up first, then reports how far the allocation and event
 * counters grew per timed step.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/Backends/Bullet/BulletAllocations.h"
#include "Engine/Backends/Bullet/BulletPhysicsWorld.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Scene/Scene.h"

namespace {

// Counts the ball's events without storing anything.
class EventCounter : public Engine::Behaviour {
public:
    // One total for all six hooks, so a touch that lasts adds to it again with each stay call.
    int64_t events = 0;
    void OnContactEnter(const Engine::Contact&) override { ++events; }
    void OnContactStay(const Engine::Contact&) override { ++events; }
    void OnContactExit(const Engine::Contact&) override { ++events; }
    void OnOverlapEnter(const Engine::Contact&) override { ++events; }
    void OnOverlapStay(const Engine::Contact&) override { ++events; }
    void OnOverlapExit(const Engine::Contact&) override { ++events; }
};

constexpr int kRows = 100;
constexpr int kColumns = 3;
constexpr float kRowLength = 2.0f;
constexpr float kRowDrop = 0.3f;

// A slope of 300 boxes (100 rows of 3) with 20 triggers over the middle lane; `movers` side
// boxes slide sideways every step, moved by code as tweens move plates. One ball rolls down the
// middle and starts again from the top when it reaches the bottom.
struct Slope {
    Engine::Scene scene;
    // Built from scene, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse.
    Engine::BulletPhysicsWorld physics{scene};
    std::vector<Engine::GameObject*> movers;
    // Resting x of the mover at the same index, so both vectors must grow together.
    std::vector<float> moverHomes;
    Engine::GameObject* ball = nullptr;
    EventCounter* counter = nullptr;
    int step = 0;

    explicit Slope(int moverCount) {
        Engine::GameObject* track = scene.CreateObject("track");
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                Engine::GameObject* box = scene.CreateObject("plate", track);
                box->localPosition = Engine::Vec3((column - 1) * 2.2f, -row * kRowDrop, row * kRowLength);
                // The tilt follows the slope: a drop of 0.3 over 2.0 is atan(0.15), about 8.5
                // degrees.
                box->localRotation = Engine::Vec3(8.5f, 0.0f, 0.0f);
                // A little longer than a row: the rows overlap, so the slope has no gaps.
                box->Add<Engine::BoxVolume>()->size = Engine::Vec3(2.0f, 0.5f, kRowLength + 0.05f);
                const bool side = column != 1;
                // Every fifth row offers its two outer boxes, 40 in all, taken from the top down:
                // a moverCount of 20 is used up at row 45.
                if (side && static_cast<int>(movers.size()) < moverCount && row % 5 == 0) {
                    movers.push_back(box);
                    moverHomes.push_back(box->localPosition.x);
                }
            }
        }
        for (int i = 0; i < 20; ++i) {
            Engine::GameObject* gem = scene.CreateObject("gem", track);
            // Rows 2, 7 and so on to 97, so no gem shares a row with movers.
            const int row = 2 + i * 5;
            gem->localPosition = Engine::Vec3(0.0f, -row * kRowDrop + 0.8f, row * kRowLength);
            auto* volume = gem->Add<Engine::BoxVolume>();
            volume->isTrigger = true;
            volume->size = Engine::Vec3(1.0f);
        }
        ball = scene.CreateObject("ball");
        ball->Add<Engine::SphereVolume>()->radius = 0.5f;
        auto* body = ball->Add<Engine::PhysicsBody>();
        body->continuous = true;
        counter = ball->Add<EventCounter>();
        Restart();
    }

    void Restart() {
        ball->localPosition = Engine::Vec3(0.0f, 1.0f, 0.0f);
        ball->Require<Engine::PhysicsBody>()->velocity = Engine::Vec3(0.0f, 0.0f, 4.0f);
    }

    void Step() {
        // Neighbouring movers run one radian apart, and each offset is added to the stored home,
        // so positions don't drift over thousands of steps.
        const float phase = static_cast<float>(step++) * 0.05f;
        for (std::size_t i = 0; i < movers.size(); ++i)
            movers[i]->localPosition.x = moverHomes[i] + 0.5f * std::sin(phase + static_cast<float>(i));
        scene.RunPhysicsTicks();
        physics.Step(0.02f);
        // Ends a run at z past 196, just before the last row's centre at 198, or at y below -35,
        // well under that row's -29.7.
        const bool atBottom = ball->localPosition.z > (kRows - 2) * kRowLength;
        const bool fellOff = ball->localPosition.y < -kRows * kRowDrop - 5.0f;
        if (atBottom || fellOff) Restart();
    }
};

void PhysicsStepOnSlope(benchmark::State& state) {
    Slope slope(static_cast<int>(state.range(0)));
    // A few runs down the slope warm every buffer up.
    for (int i = 0; i < 5000; ++i) slope.Step();
    const std::size_t heapBefore = Bench::allocations.load();
    const std::size_t libraryBefore = Engine::BulletAllocations::Count();
    const int64_t eventsBefore = slope.counter->events;
    for (auto _ : state) slope.Step();
    const double steps = static_cast<double>(state.iterations());
    state.counters["heap_allocs_per_step"] = static_cast<double>(Bench::allocations.load() - heapBefore) / steps;
    state.counters["bullet_allocs_per_step"] =
        static_cast<double>(Engine::BulletAllocations::Count() - libraryBefore) / steps;
    state.counters["events_per_step"] = static_cast<double>(slope.counter->events - eventsBefore) / steps;
}
// With 0 every plate stays still, so the difference between the two results shows what moving 20
// plates costs.
BENCHMARK(PhysicsStepOnSlope)->ArgName("moving")->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
