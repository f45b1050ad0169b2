#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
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
