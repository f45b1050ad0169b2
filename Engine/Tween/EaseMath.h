#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

/// Sine and base-2 exponential for the ease curves, inlined into a tween's update. Each is a
/// polynomial evaluated in double and rounded once to float: within an ulp of the maths library
/// (it is itself not exactly rounded), at a fraction of the cost of its calls, and with no
/// branch on the value, so a busy update never mispredicts.
namespace Engine::EaseMath {

namespace Detail {

// pi/2 as the nearest double plus what that leaves out, so a difference with it keeps its
// precision where it comes near 0.
inline constexpr double kHalfPiHigh = 1.5707963267948966;
inline constexpr double kHalfPiLow = 6.123233995736766e-17;

// pi in three parts, the first two of 33 bits: any multiple of them by fewer than 2^20 half
// turns is exact, so taking the multiple away loses nothing where the sine comes near 0.
inline constexpr double kPi1 = 0x1.921fb544p+1;
inline constexpr double kPi2 = 0x1.0b4611a6p-33;
inline constexpr double kPi3 = 0x1.3198a2e037073p-68;
inline constexpr double kInversePi = 0.3183098861837907;

// Adding and taking away 1.5 * 2^52 rounds a double below 2^51 to the nearest integer; the low
// bits of the sum hold that integer.
inline constexpr double kRoundingShift = 0x1.8p52;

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

// 2^f for |f| <= 1/2, fitted over that range (relative error below 5e-11).
inline double Exp2NearZero(double f) {
    const double f2 = f * f;
    const double c01 = 0.99999999995956175074 + 0.69314718055683241353 * f;
    const double c23 = 0.24022651213498092661 + 0.055504109063258666119 * f;
    const double c45 = 0.0096180256133180342494 + 0.0013333478473685415281 * f;
    const double c67 = 0.00015469729214118297093 + 0.000015303700711365693939 * f;
    const double f4 = f2 * f2;
    return (c01 + f2 * c23) + f4 * (c45 + f2 * c67);
}

inline uint64_t Bits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double FromBits(uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace Detail

/// sin(x) for x in [0, pi/2], the sine eases' quarter turn.
inline float SinOfQuarterTurn(float x) { return static_cast<float>(Detail::SinNearZero(x)); }

/// cos(x) for x in [0, pi], as sin(pi/2 - x). That difference is exact in double wherever the
/// result is small, so the result keeps its precision there too.
inline float CosOfHalfTurn(float x) {
    return static_cast<float>(Detail::SinNearZero((Detail::kHalfPiHigh - static_cast<double>(x)) + Detail::kHalfPiLow));
}

/// sin(x) for any x: x less the nearest multiple of pi, whose parity gives the sign. The
/// elastic eases' waves stay within a few turns; beyond |x| = 2^20, and for infinities and NaN,
/// the maths library answers (a branch that always goes one way in play).
inline float Sin(float x) {
    if (!(std::fabs(x) <= 0x1p20f)) [[unlikely]]
        return std::sin(x);
    const double shifted = static_cast<double>(x) * Detail::kInversePi + Detail::kRoundingShift;
    const double turns = shifted - Detail::kRoundingShift;
    const double r = ((static_cast<double>(x) - turns * Detail::kPi1) - turns * Detail::kPi2) - turns * Detail::kPi3;
    // An odd number of half turns flips the sign: the integer's lowest bit moved to the sign bit.
    const uint64_t sign = Detail::Bits(shifted) << 63;
    return static_cast<float>(Detail::FromBits(Detail::Bits(Detail::SinNearZero(r)) ^ sign));
}

/// 2^y for any y: 2^n for the nearest integer n, put straight into the exponent, times the
/// polynomial of what is left. The elastic eases' decay stays within [-10, 10]; beyond the
/// range of a float's normal numbers, and for NaN, the maths library answers.
inline float Exp2(float y) {
    if (!(std::fabs(y) <= 126.0f)) [[unlikely]]
        return std::exp2(y);
    const double shifted = static_cast<double>(y) + Detail::kRoundingShift;
    const double whole = shifted - Detail::kRoundingShift;
    const double scale = Detail::FromBits((Detail::Bits(shifted) + 1023) << 52);
    return static_cast<float>(Detail::Exp2NearZero(static_cast<double>(y) - whole) * scale);
}

}  // namespace Engine::EaseMath
