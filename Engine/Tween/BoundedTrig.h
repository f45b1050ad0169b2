#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Engine::Easing {

/// Sine and cosine of the sine eases' arguments, equal bit for bit to the maths library's float
/// results at a fraction of their cost. The arguments are bounded, so no range reduction is needed:
/// a polynomial in double is rounded to float. Where that double lies so near the midpoint of two
/// floats that the library (accurate to about 0.56 of an ulp, not exactly rounded) may round the
/// other way, and outside the bounds, the library itself answers.
namespace BoundedTrig {

namespace Detail {

// pi/2 as the nearest double plus what that leaves out, so pi/2 - x keeps its precision near 0.
inline constexpr double kHalfPiHigh = 1.5707963267948966;
inline constexpr double kHalfPiLow = 6.123233995736766e-17;

// sin(r) for |r| <= pi/2 as r times a polynomial in r^2, its coefficients fitted to sin(r) / r
// over that range (relative error below 2e-11, a three-thousandth of a float's ulp, far inside
// the margin RoundsAsLibrary keeps). Evaluated in pairs so its multiplications overlap.
inline double SinNearZero(double r) {
    const double z = r * r;
    const double z2 = z * z;
    const double low = 0.999999999982919 - 0.1666666661681525 * z;
    const double middle = 0.00833333097419567 - 0.00019840861177775485 * z;
    const double high = 2.7525269731873593e-06 - 2.388921632525663e-08 * z;
    return r * (low + z2 * (middle + z2 * high));
}

// Whether rounding y to float surely gives what the library returns: y is a normal float's size
// and the 29 bits a double carries below a float's precision are more than 1/16 ulp from the
// midpoint. Over every float t in [0, 1] the library's misrounded results lie within 0.061 ulp
// of a midpoint, so 1/16 covers them and the polynomial's error with them.
inline bool RoundsAsLibrary(double y) {
    constexpr uint64_t kBelowFloat = (uint64_t{1} << 29) - 1;
    constexpr uint64_t kMidpoint = uint64_t{1} << 28;
    constexpr uint64_t kMargin = uint64_t{1} << 25;
    constexpr double kSmallestNormal = 0x1p-126;
    uint64_t bits = 0;
    std::memcpy(&bits, &y, sizeof bits);
    const uint64_t fromLowEdge = (bits & kBelowFloat) - (kMidpoint - kMargin);
    return fromLowEdge > 2 * kMargin && std::fabs(y) >= kSmallestNormal;
}

}  // namespace Detail

/// sin(x) as std::sin(float) gives it; fast for x in [0, pi/2].
inline float SinOfQuarterTurn(float x) {
    const double y = Detail::SinNearZero(x);
    if (x >= 0.0f && x <= 1.5707964f && Detail::RoundsAsLibrary(y)) [[likely]]
        return static_cast<float>(y);
    return std::sin(x);
}

/// cos(x) as std::cos(float) gives it; fast for x in [0, pi], as sin(pi/2 - x). pi/2 - x is exact
/// in double wherever the result is small, so its precision holds there too.
inline float CosOfHalfTurn(float x) {
    const double y = Detail::SinNearZero((Detail::kHalfPiHigh - x) + Detail::kHalfPiLow);
    if (x >= 0.0f && x <= 3.1415927f && Detail::RoundsAsLibrary(y)) [[likely]]
        return static_cast<float>(y);
    return std::cos(x);
}

}  // namespace BoundedTrig

}  // namespace Engine::Easing
