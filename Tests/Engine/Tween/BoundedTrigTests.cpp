#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Engine/Tween/Ease.h"

namespace Easing = Engine::Easing;
using Easing::kPi;

namespace {

uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The sine eases as the maths library computes them.
float LibraryInSine(float t) { return 1.0f - std::cos(t * (kPi / 2.0f)); }
float LibraryOutSine(float t) { return std::sin(t * (kPi / 2.0f)); }
float LibraryInOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }

struct SineEase {
    const char* name;
    float (*fast)(float);
    float (*library)(float);
};
const SineEase kSineEases[] = {
    {"InSine", Easing::InSine, LibraryInSine},
    {"OutSine", Easing::OutSine, LibraryOutSine},
    {"InOutSine", Easing::InOutSine, LibraryInOutSine},
};

}  // namespace

TEST(BoundedTrig, SineEasesEqualTheLibraryBitForBit) {
    // A tween's t steps evenly through [0, 1]; a fine even grid covers what play feeds the eases.
    constexpr int kSteps = 1 << 20;
    for (const SineEase& ease : kSineEases) {
        int differing = 0;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            if (Bits(ease.fast(t)) != Bits(ease.library(t)) && ++differing <= 3)
                ADD_FAILURE() << ease.name << " at t = " << std::hexfloat << t;
        }
        EXPECT_EQ(differing, 0) << ease.name;
    }
}

TEST(BoundedTrig, FollowsTheLibraryWhereExactRoundingWouldNot) {
    // At these t the true value lies within a tenth of an ulp of a midpoint and the library
    // rounds it the other way; a plain rounding of the polynomial would differ here.
    struct Case {
        const SineEase& ease;
        float t;
    } cases[] = {
        {kSineEases[0], 0x1.45eaap-13f}, {kSineEases[0], 0x1.45eaa4p-13f},
        {kSineEases[1], 0x1.282506p-12f}, {kSineEases[1], 0x1.751e6ep-12f},
        {kSineEases[2], 0x1.45eaap-14f}, {kSineEases[2], 0x1.45eaa4p-14f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bits(c.ease.fast(c.t)), Bits(c.ease.library(c.t))) << c.ease.name << " at " << std::hexfloat << c.t;
}

TEST(BoundedTrig, OutsideTheBoundsTheLibraryAnswers) {
    const float arguments[] = {-1.0f, 2.0f, 3.5f, 100.0f, -0.0f, 1e-40f, INFINITY};
    for (const float x : arguments) {
        EXPECT_EQ(Bits(Easing::BoundedTrig::SinOfQuarterTurn(x)), Bits(std::sin(x))) << x;
        EXPECT_EQ(Bits(Easing::BoundedTrig::CosOfHalfTurn(x)), Bits(std::cos(x))) << x;
    }
    EXPECT_TRUE(std::isnan(Easing::BoundedTrig::SinOfQuarterTurn(NAN)));
}
