#pragma once

#include <cstdint>

namespace Engine {

/// The one seedable generator behind every random draw of the game (xoshiro128**).
/// Ranges are mapped with our own arithmetic, not the standard distributions, so a seeded
/// run draws the same numbers on every machine and standard library.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);

    /// 32 uniformly random bits.
    uint32_t NextBits();

    /// Uniform integer in [min, max], both ends included; min > max swaps them.
    int32_t Range(int32_t min, int32_t max);

    /// Uniform float in [min, max], both ends included.
    float Range(float min, float max);

    /// The process-wide generator every game draw goes through; `--seed` seeds it.
    static Random& Shared();

private:
    uint32_t state[4];
};

}  // namespace Engine
