#pragma once

#include <cstdint>
#include <span>

/// Random draws, clamps and single-precision math. Every draw goes through
/// Engine::Random::Shared(), so a seeded run repeats. Every operation taking doubles converts
/// them to float, computes in float and widens the result: results carry single-precision error.
namespace Kiv::Math {

/// Uniform in [min, max], both ends included.
float Random(float min, float max);
/// The float form after converting both bounds to float.
float Random(double min, double max);
/// Uniform in [min, max], both ends included.
int32_t Random(int32_t min, int32_t max);
/// A uniformly chosen element; an empty span is a programming error.
int32_t Random(std::span<const int32_t> values);

/// Draws an integer in 0..100 (101 values) and is true when it is below `probability`, a
/// percentage: 50 holds with chance 50/101, 0 or less never, above 100 always. Always draws.
bool Probably(double probability);

int32_t Abs(int32_t value);
float Abs(float value);
double Abs(double value);

int32_t Max(int32_t a, int32_t b);
float Max(float a, float b);
double Max(double a, double b);
int32_t Min(int32_t a, int32_t b);
float Min(float a, float b);
double Min(double a, double b);

/// `num` clamped to [min, max]: below min gives min, else above max gives max.
int32_t Range(int32_t num, int32_t min, int32_t max);
float Range(float num, float min, float max);
double Range(double num, double min, double max);

/// a + b, held at the int32 limits instead of overflowing.
int32_t AddSaturated(int32_t a, int32_t b);

/// Angles in radians.
double Cos(double angle);
double Sin(double angle);
/// The angle whose tangent is x / y: `x` is the ordinate (vertical), `y` the abscissa.
double Atan2(double x, double y);

/// Degrees from radians, with the single-precision factor 57.29578.
double Rad2Deg(double value);
/// Radians from degrees, with the single-precision factor 0.017453292.
double Deg2Rad(double value);

double Pow(double a, double b);
/// min + (max - min) * value, with value clamped to [0, 1].
double Lerp(double min, double max, double value);
double Floor(double value);
/// The nearest integer; an exact half goes to the even neighbour (2.5 gives 2, -2.5 gives -2).
double Round(double value);

}  // namespace Kiv::Math
