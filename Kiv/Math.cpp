/*
 * Supplies the game's random draws, clamps and float math, with the double forms narrowing their
 * arguments before computing. F also steers overload choice: a float argument selects the float
 * overload, where an unconverted double would make forms such as Abs and Max call themselves
 * without end. Integer draws, including the index behind a choice from a span, come from the same
 * shared generator as the float ones.
 */
#include "Kiv/Math.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Kiv/List_Random.h"

namespace Kiv::Math {

namespace {

float F(double value) { return static_cast<float>(value); }

template <typename T>
T Clamp(T num, T min, T max) {
    // Checked in this order so that min > max still gives a defined answer (min).
    if (num < min) return min;
    // A NaN fails both comparisons and is returned unchanged.
    if (num > max) return max;
    return num;
}

}  // namespace

float Random(float min, float max) { return Engine::Random::Shared().Range(min, max); }
float Random(double min, double max) { return Random(F(min), F(max)); }
int32_t Random(int32_t min, int32_t max) { return Engine::Random::Shared().Range(min, max); }
int32_t Random(std::span<const int32_t> values) { return List_Random::Random(values); }

// The int literals select the inclusive integer draw. With a probability of 0.5 only a draw of 0
// passes, a chance of 1 in 101.
bool Probably(double probability) { return static_cast<float>(Random(0, 100)) < F(probability); }

int32_t Abs(int32_t value) {
    // The most negative value has no positive counterpart and stays itself, as in 32-bit arithmetic.
    return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
}
float Abs(float value) { return std::fabs(value); }
double Abs(double value) { return Abs(F(value)); }

int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
// Values that differ only beyond float precision compare as equal: Max(16777217.0, 16777216.0)
// gives 16777216.
double Max(double a, double b) { return Max(F(a), F(b)); }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
float Min(float a, float b) { return a < b ? a : b; }
double Min(double a, double b) { return Min(F(a), F(b)); }

int32_t Range(int32_t num, int32_t min, int32_t max) { return Clamp(num, min, max); }

int32_t AddSaturated(int32_t a, int32_t b) {
    // Widened before adding, so the sum itself cannot overflow: 2147483647 + 1 is 2147483648 here
    // and is then held at 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(Clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
float Range(float num, float min, float max) { return Clamp(num, min, max); }
double Range(double num, double min, double max) { return Clamp(F(num), F(min), F(max)); }

double Cos(double angle) { return std::cos(F(angle)); }
double Sin(double angle) { return std::sin(F(angle)); }
// Atan2(1, 0) is a quarter turn, about 1.5708, because the first argument is the vertical one.
double Atan2(double x, double y) { return std::atan2(F(x), F(y)); }

double Rad2Deg(double value) { return F(value) * 57.29578f; }
double Deg2Rad(double value) { return F(value) * 0.017453292f; }

double Pow(double a, double b) { return std::pow(F(a), F(b)); }

double Lerp(double min, double max, double value) {
    const float from = F(min);
    // Clamping the fraction keeps the result from running past the ends: Lerp(10, 20, 1.5) gives
    // 20, and a value of -1 gives 10.
    return from + (F(max) - from) * Clamp(F(value), 0.0f, 1.0f);
}

double Floor(double value) { return std::floor(F(value)); }

// nearbyint rounds in the current mode, which the game never changes from to-nearest-even.
double Round(double value) { return std::nearbyint(F(value)); }

}  // namespace Kiv::Math
