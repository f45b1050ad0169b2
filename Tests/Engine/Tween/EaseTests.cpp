/*
 * Compares the ease curves with constants worked out beforehand, to within a small tolerance, and
 * then checks the properties that must hold exactly. Most checks go through Evaluate, which picks
 * the curve from the Ease value; the elastic and back functions are also called directly to vary
 * their shape parameters. The functions take all their input as arguments, so the tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "Engine/Tween/Ease.h"

using Engine::Ease;
namespace Easing = Engine::Easing;

TEST(Ease, ValuesAtSamplePoints) {
    // Worked out from the closed forms (Back overshoot 1.70158, Elastic amplitude 1, period 0.3 / 0.45).
    struct Case {
        Ease ease;
        float values[5];  // at t = 0, 0.25, 0.5, 0.75, 1
    } cases[] = {
        {Ease::LINEAR, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {Ease::IN_SINE, {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
        {Ease::OUT_SINE, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
        {Ease::IN_OUT_SINE, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
        {Ease::IN_QUAD, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
        {Ease::OUT_QUAD, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
        {Ease::IN_OUT_QUAD, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
        {Ease::IN_CUBIC, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
        {Ease::OUT_CUBIC, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
        {Ease::IN_OUT_CUBIC, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
        {Ease::IN_BACK, {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
        {Ease::OUT_BACK, {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
        {Ease::IN_OUT_BACK, {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
        {Ease::IN_ELASTIC, {0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
        {Ease::OUT_ELASTIC, {0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
        {Ease::IN_OUT_ELASTIC, {0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
    };
    // These must stay in step with the columns of Case::values, which are matched by index alone.
    const float samples[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            // The tolerance covers the seven-digit constants and float rounding. IN_BACK at 0.5,
            // for example, is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975.
            EXPECT_NEAR(Easing::Evaluate(c.ease, samples[i]), c.values[i], 2e-6f)
                << "ease " << static_cast<int>(c.ease) << " at t = " << samples[i];
        }
    }
}

TEST(Ease, EndsAreExactAndClamped) {
    // Walks the enumerators by number from 0, so an ease placed after IN_OUT_ELASTIC is not
    // covered until this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::IN_OUT_ELASTIC); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << i;
        // Exact equality matters here: the elastic and back curves swing past 1 on the way, yet a
        // tween has to finish on its end value.
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << i;
    }
}

TEST(Ease, ElasticAmplitudeAndPeriod) {
    struct Case {
        float amplitude, period;
        float out[3];  // OutElastic at t = 0.25, 0.5, 0.75
        float in[3];   // InElastic at the same points
    } cases[] = {
        // An amplitude below 1 acts as 1 (the game's amplitude 0 with a longer period).
        {0.0f, 0.6f, {1.1530931f, 0.984375f, 1.0f}, {0.0f, 0.015625f, -0.1530931f}},
        {1.0f, 0.6f, {1.1530931f, 0.984375f, 1.0f}, {0.0f, 0.015625f, -0.1530931f}},
        // A strong amplitude shifts the phase by asin(1 / amplitude).
        {2.0f, 0.4f, {0.9084936f, 1.0541266f, 0.9893279f}, {-0.0028596f, 0.0541266f, -0.3415064f}},
    };
    const float samples[3] = {0.25f, 0.5f, 0.75f};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            // Third row at t = 0.5: the phase shift is 0.4 / 2pi * asin(1/2) = 0.0333, and 1 + 2 *
            // 2^-5 * sin(0.4667 * 2pi / 0.4) = 1.0541266.
            EXPECT_NEAR(Easing::OutElastic(samples[i], c.amplitude, c.period), c.out[i], 2e-6f) << c.amplitude;
            // With amplitude 1 the in curve mirrors the out curve, so 0.015625 is 1 - 0.984375.
            // The phase shift of a stronger amplitude breaks that symmetry, which is why the third
            // row needs its own values.
            EXPECT_NEAR(Easing::InElastic(samples[i], c.amplitude, c.period), c.in[i], 2e-6f) << c.amplitude;
        }
    }
    // A period of 0 is the default one.
    EXPECT_EQ(Easing::OutElastic(0.3f, 1.0f, 0.0f), Easing::OutElastic(0.3f, 1.0f, 0.3f));
    // The in-out form has a longer default period, 0.45 rather than 0.3.
    EXPECT_EQ(Easing::InOutElastic(0.3f, 1.0f, 0.0f), Easing::InOutElastic(0.3f, 1.0f, 0.45f));
}

TEST(Ease, BackOvershootIsAParameter) {
    EXPECT_NEAR(Easing::Evaluate(Ease::OUT_BACK, 0.5f, 0.0f, 0.0f), 0.875f, 1e-6f);  // no overshoot: OutCubic
    // The expected value is 0.25 * (4 * 0.5 - 3) = -0.25.
    EXPECT_NEAR(Easing::InBack(0.5f, 3.0f), -0.25f, 1e-6f);
}
