#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "Engine/Tween/Ease.h"
#include "Engine/Tween/EaseMath.h"

using Engine::Ease;
namespace EaseMath = Engine::EaseMath;
namespace Easing = Engine::Easing;

namespace {

// Floats between a and b: 0 when equal, 1 for neighbours (across zero too).
int64_t UlpsApart(float a, float b) {
    auto ordered = [](float f) {
        int32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        return bits < 0 ? -static_cast<int64_t>(bits & 0x7fffffff) : static_cast<int64_t>(bits);
    };
    return std::llabs(ordered(a) - ordered(b));
}

// Evenly spread t in [0, 1], both ends and the smallest steps off them included.
template <typename Visit>
void ForSpreadOfT(Visit visit) {
    constexpr int kSteps = 200000;
    for (int i = 0; i <= kSteps; ++i) visit(static_cast<float>(i) / kSteps);
    for (float t : {1e-30f, 1e-7f, std::nextafter(0.0f, 1.0f), std::nextafter(1.0f, 0.0f), 0.5f}) visit(t);
}

constexpr float kPi = 3.14159265358979f;

}  // namespace

TEST(EaseMath, SineEasesTrigIsWithinAnUlpOfTheMathsLibrary) {
    ForSpreadOfT([](float t) {
        const float quarter = t * (kPi / 2.0f);
        const float half = kPi * t;
        EXPECT_LE(UlpsApart(EaseMath::SinOfQuarterTurn(quarter), std::sin(quarter)), 1) << t;
        EXPECT_LE(UlpsApart(EaseMath::CosOfHalfTurn(quarter), std::cos(quarter)), 1) << t;
        // Near pi/2 the cosine is tiny: this is where a careless pi/2 - x loses every digit.
        EXPECT_LE(UlpsApart(EaseMath::CosOfHalfTurn(half), std::cos(half)), 1) << t;
    });
}

TEST(EaseMath, SineOfAnyArgumentIsWithinAnUlpOfTheMathsLibrary) {
    // Both signs and many half turns: the sign comes from the parity of the turns taken away.
    for (int i = -64000; i <= 64000; ++i) {
        const float x = static_cast<float>(i) * 0.001f;
        EXPECT_LE(UlpsApart(EaseMath::Sin(x), std::sin(x)), 1) << x;
    }
    // The floats nearest multiples of pi, where the result is all cancellation.
    for (int k = -300; k <= 300; ++k) {
        const float x = static_cast<float>(k * 3.141592653589793);
        for (float y : {std::nextafter(x, -1e9f), x, std::nextafter(x, 1e9f)})
            EXPECT_LE(UlpsApart(EaseMath::Sin(y), std::sin(y)), 1) << y;
    }
    // Past the fast range and for values that are not numbers, the library's own answers.
    for (float x : {3.0e6f, -1.0e20f}) EXPECT_EQ(EaseMath::Sin(x), std::sin(x)) << x;
    EXPECT_TRUE(std::isnan(EaseMath::Sin(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(EaseMath::Sin(std::numeric_limits<float>::quiet_NaN())));
}

TEST(EaseMath, Exp2IsWithinAnUlpOfTheMathsLibrary) {
    for (int i = -30000; i <= 30000; ++i) {
        const float y = static_cast<float>(i) * 0.001f;
        EXPECT_LE(UlpsApart(EaseMath::Exp2(y), std::exp2(y)), 1) << y;
    }
    // Whole powers are exact, up to the edges of the normal floats.
    for (int n : {-126, -10, -1, 0, 1, 10, 126}) EXPECT_EQ(EaseMath::Exp2(static_cast<float>(n)), std::ldexp(1.0f, n)) << n;
    EXPECT_EQ(EaseMath::Exp2(-200.0f), 0.0f);
    EXPECT_EQ(EaseMath::Exp2(200.0f), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(EaseMath::Exp2(std::numeric_limits<float>::quiet_NaN())));
}

TEST(Ease, SineEasesRiseSteadilyFromZeroToOne) {
    // A step back would show as a plate or a gem twitching against its motion. The spread, then
    // the first and last thousand floats, where the rounding of each step decides.
    std::vector<float> ts;
    for (int i = 0; i <= 200000; ++i) ts.push_back(static_cast<float>(i) / 200000.0f);
    float low = 0.0f;
    for (int i = 0; i < 1000; ++i, low = std::nextafter(low, 1.0f)) ts.push_back(low);
    float high = 1.0f;
    for (int i = 0; i < 1000; ++i) high = std::nextafter(high, 0.0f);
    for (; high <= 1.0f; high = std::nextafter(high, 2.0f)) ts.push_back(high);
    for (Ease ease : {Ease::IN_SINE, Ease::OUT_SINE, Ease::IN_OUT_SINE}) {
        for (std::size_t i = 1; i < ts.size(); ++i) {
            if (ts[i] < ts[i - 1]) continue;  // where one run of inputs ends and the next begins
            EXPECT_GE(Easing::Evaluate(ease, ts[i]), Easing::Evaluate(ease, ts[i - 1]))
                << "ease " << static_cast<int>(ease) << " at t = " << ts[i];
        }
    }
}

TEST(Ease, ElasticEasesFollowTheirClosedFormsClosely) {
    // The closed forms in double, against which the float eases may be off by a few float ulps.
    struct Case {
        float amplitude, period;
    } cases[] = {{0.0f, 0.3f}, {0.0f, 1.0f}, {0.0f, 3.0f}, {2.0f, 0.4f}};
    for (const Case& c : cases) {
        const double a = std::max(1.0, static_cast<double>(c.amplitude));
        const double p = c.period;
        const double shift = c.amplitude < 1.0f ? p / 4.0 : p / (2.0 * M_PI) * std::asin(1.0 / a);
        ForSpreadOfT([&](float t) {
            if (t <= 0.0f || t >= 1.0f) return;
            const double u = static_cast<double>(t);
            const double out = a * std::exp2(-10.0 * u) * std::sin((u - shift) * 2.0 * M_PI / p) + 1.0;
            const double in = -(a * std::exp2(10.0 * (u - 1.0)) * std::sin((u - 1.0 - shift) * 2.0 * M_PI / p));
            EXPECT_NEAR(Easing::OutElastic(t, c.amplitude, c.period), out, 1e-6 * a) << c.period << " at " << t;
            EXPECT_NEAR(Easing::InElastic(t, c.amplitude, c.period), in, 1e-6 * a) << c.period << " at " << t;
        });
    }
}
