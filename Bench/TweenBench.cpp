#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TweenEngine.h"
#include "Kiv/Node.h"
#include "Kiv/TweenLibrary.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Tweens the x, y, z of a Vec3, as the game's position tweens do.
struct PositionProperty final : Engine::TweenProperty {
    Engine::Vec4 Get(void* target) const override { return Engine::Vec4(*static_cast<Engine::Vec3*>(target), 0.0f); }
    void Set(void* target, const Engine::Vec4& value) const override {
        *static_cast<Engine::Vec3*>(target) = Engine::Vec3(value);
    }
    Engine::TweenField Field(void* target) const override { return {&static_cast<Engine::Vec3*>(target)->x, 3}; }
};
const PositionProperty kPosition;

// One looping tween per object, lengths spread so loops do not all end on the same frame.
Engine::Sequence StartMove(Engine::TweenEngine& engine, Engine::Vec3& position, int i, Engine::Ease ease) {
    const float duration = 0.5f + 0.1f * static_cast<float>(i % 11);
    return engine.CreateSequence()
        .Append(engine.To(kPosition, &position, Engine::Vec4(1.0f, 2.0f, 3.0f, 0.0f), duration)
                    .SetEase(ease, 0.0f, 0.6f))
        .SetLoops(-1, Engine::LoopType::YOYO);
}

void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(Bench::allocations.load() - before),
                                                            benchmark::Counter::kAvgIterations);
}

// Seconds per running tween per update, printed beside the time of a whole update.
void ReportPerTween(benchmark::State& state, int count) {
    state.counters["per_tween"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Updating many running tweens: the per-frame cost of the engine in a busy scene, with the
// default ease and with the elastic ease most of the game's animations use.
void UpdateRunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto ease = static_cast<Engine::Ease>(state.range(1));
    Engine::TweenEngine engine(static_cast<uint32_t>(count), static_cast<uint32_t>(count));
    std::vector<Engine::Vec3> positions(static_cast<std::size_t>(count), Engine::Vec3(0.0f));
    for (int i = 0; i < count; ++i) StartMove(engine, positions[static_cast<std::size_t>(i)], i, ease);
    for (int i = 0; i < 120; ++i) engine.Update(kFrame, kFrame);

    const std::size_t before = Bench::allocations.load();
    for (auto _ : state) {
        engine.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(positions.data());
    }
    ReportAllocations(state, before);
    ReportPerTween(state, count);
}
BENCHMARK(UpdateRunningTweens)
    ->ArgNames({"tweens", "ease"})
    ->Args({10000, static_cast<int>(Engine::Ease::OUT_QUAD)})
    ->Args({10000, static_cast<int>(Engine::Ease::OUT_ELASTIC)})
    ->Unit(benchmark::kMicrosecond);

// What a game frame pays: the world's tweens are scene nodes animated through the framework,
// gems bobbing by relative moves and moving plates sliding back and forth, both on the sine ease
// and both two-step loops. A run keeps a few dozen going; 256 also covers a busy screen. The
// default ease beside the sine shows what the engine costs apart from the maths library.
void UpdateGameTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto ease = static_cast<Engine::Ease>(state.range(1));
    Engine::TweenEngine engine(static_cast<uint32_t>(count), static_cast<uint32_t>(2 * count));
    Kiv::TweenLibrary::Use(&engine);
    {
        Engine::Scene scene;
        for (int i = 0; i < count; ++i) {
            auto* node = scene.CreateObject("node")->Add<Kiv::Node>();
            scene.InitializePending();
            node->Create(true);
            const double time = 0.5 + 0.1 * (i % 7);
            if (i % 2 == 0) {
                node->Sequence({Kiv::Tweener_Move::MoveBy(node, time, 0.0, 0.4, 0.0).SetEase(ease),
                                Kiv::Tweener_Move::MoveBy(node, time, 0.0, -0.4, 0.0).SetEase(ease),
                                Kiv::Tweener_Misc::Loops(node)});
            } else {
                node->Sequence({Kiv::Tweener_Move::Move(node, time, 2.0, -1.0, 5.0).SetEase(ease),
                                Kiv::Tweener_Move::Move(node, time, -2.0, -1.0, 5.0).SetEase(ease),
                                Kiv::Tweener_Misc::Loops(node)});
            }
        }
        for (int i = 0; i < 120; ++i) engine.Update(kFrame, kFrame);

        const std::size_t before = Bench::allocations.load();
        for (auto _ : state) engine.Update(kFrame, kFrame);
        ReportAllocations(state, before);
        ReportPerTween(state, count);
        engine.Clear();
    }
    Kiv::TweenLibrary::Use(nullptr);
}
BENCHMARK(UpdateGameTweens)
    ->ArgNames({"tweens", "ease"})
    ->ArgsProduct({{32, 256}, {static_cast<int>(Engine::Ease::IN_OUT_SINE), static_cast<int>(Engine::Ease::OUT_QUAD)}})
    ->Unit(benchmark::kMicrosecond);

// Steady churn on top of running tweens: each frame kills the oldest short sequences and makes
// new ones (a tween, a wait and a callback), as screens and pooled world objects do.
void CreateAndKillSequences(benchmark::State& state) {
    constexpr int kRunning = 10000;
    constexpr int kChurn = 100;
    Engine::TweenEngine engine(kRunning + 4 * kChurn, kRunning + 4 * kChurn);
    std::vector<Engine::Vec3> positions(kRunning + kChurn, Engine::Vec3(0.0f));
    for (int i = 0; i < kRunning; ++i) StartMove(engine, positions[static_cast<std::size_t>(i)], i, Engine::kDefaultEase);
    std::vector<Engine::Sequence> churn(kChurn);
    int callbacks = 0;
    auto frame = [&] {
        for (int i = 0; i < kChurn; ++i) {
            churn[static_cast<std::size_t>(i)].Kill();
            Engine::Vec3& position = positions[static_cast<std::size_t>(kRunning + i)];
            churn[static_cast<std::size_t>(i)] = engine.CreateSequence()
                                                      .SetId("bench.churn")
                                                      .Append(engine.To(kPosition, &position, Engine::Vec4(1.0f), 0.2f))
                                                      .AppendInterval(0.1f)
                                                      .AppendCallback([&callbacks] { ++callbacks; });
        }
        engine.Update(kFrame, kFrame);
    };
    for (int i = 0; i < 120; ++i) frame();

    const std::size_t before = Bench::allocations.load();
    for (auto _ : state) frame();
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(callbacks);
}
BENCHMARK(CreateAndKillSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
