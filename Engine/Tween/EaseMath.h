#pragma once

/// The sine eases' sine and cosine, inlined into a tween's update: a polynomial evaluated in
/// double and rounded once to float. Within an ulp of the maths library (which is itself not
/// exactly rounded) at a fraction of the cost of its calls, and with no branch on the value, so
/// a busy update never mispredicts. Their arguments are bounded, so no range reduction is needed.
namespace Engine::EaseMath {

namespace Detail {

// pi/2 as the nearest double plus what that leaves out, so a difference with it keeps its
// precision where it comes near 0.
inline constexpr double kHalfPiHigh = 1.5707963267948966;
inline constexpr double kHalfPiLow = 6.123233995736766e-17;

// sin(r) for |r| <= pi/2: r times a polynomial in r^2 fitted to sin(r) / r over that range
// (relative error below 2e-11, a three-thousandth of a float's ulp). Evaluated in pairs so its
// multiplications overlap.
inline double SinNearZero(double r) {
    const double z = r * r;
    const double z2 = z * z;
    const double low = 0.99999999998291910728 - 0.16666666616815566616 * z;
    const double middle = 0.0083333309742075828373 - 0.000198408611793195517 * z;
    const double high = 2.7525269812298849002e-6 - 2.3889217773452805805e-8 * z;
    return r * (low + z2 * (middle + z2 * high));
}

}  // namespace Detail

/// sin(x) for x in [0, pi/2], the sine eases' quarter turn.
inline float SinOfQuarterTurn(float x) { return static_cast<float>(Detail::SinNearZero(x)); }

/// cos(x) for x in [0, pi], as sin(pi/2 - x). That difference is exact in double wherever the
/// result is small, so the result keeps its precision there too.
inline float CosOfHalfTurn(float x) {
    return static_cast<float>(Detail::SinNearZero((Detail::kHalfPiHigh - static_cast<double>(x)) + Detail::kHalfPiLow));
}

}  // namespace Engine::EaseMath
