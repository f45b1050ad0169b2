/*
 * Times one draw from a generator with a fixed seed, keeping the result alive.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/Random.h"

static void RandomIntegerRange(benchmark::State& state) {
    Engine::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 100));
}
BENCHMARK(RandomIntegerRange);

BENCHMARK_MAIN();
