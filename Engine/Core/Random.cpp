/*
 * Spreads one 64-bit seed over 128 bits of state, advances that state once per raw draw, and maps
 * the raw bits to integer or float ranges. Adding or reordering draws on a generator therefore
 * changes the results that follow for the same seed.
 */
#include "Engine/Core/Random.h"

#include <utility>

namespace Engine {

namespace {

// k must stay within 1 to 31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    state[0] = static_cast<uint32_t>(a);
    state[1] = static_cast<uint32_t>(a >> 32);
    state[2] = static_cast<uint32_t>(b);
    state[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextBits() {
    const uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (min > max) std::swap(min, max);
    // Widened to 64 bits because the full int32_t range has a span of 2^32.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // With span 6, limit is 4294967292, so the four highest draws are repeated; one call may
    // consume several draws.
    uint64_t bits;
    do {
        bits = NextBits();
    } while (span <= (uint64_t{1} << 32) && bits >= limit);
    return static_cast<int32_t>(min + static_cast<int64_t>(bits % span));
}

float Random::Range(float min, float max) {
    // 24 bits give every float step of [0, 1]; dividing by 2^24 - 1 makes 1 reachable.
    const float unit = static_cast<float>(NextBits() >> 8) / 16777215.0f;
    return min + (max - min) * unit;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace Engine
