/*
 * Works out the Elastic eases and the default amplitudes. Curve settles amplitude, period and
 * shift once; the EaseCurve overloads only read them, while the float overloads build a curve on
 * each call.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>

namespace Engine::Easing {

namespace {

constexpr float kTwoPi = kPi * 2.0f;

bool IsElastic(Ease ease) {
    return ease == Ease::IN_ELASTIC || ease == Ease::OUT_ELASTIC || ease == Ease::IN_OUT_ELASTIC;
}

}  // namespace

// A weak amplitude is raised to 1 so the curve still reaches its end value. The shift's arcsine
// is worked out here, once per tween, not on every update.
EaseCurve Curve(Ease ease, float amplitude, float period) {
    if (!IsElastic(ease)) return {amplitude, period, 0.0f};
    const float p = period != 0.0f ? period : ease == Ease::IN_OUT_ELASTIC ? 0.45f : 0.3f;
    // A quarter period is what the arcsine below gives for amplitude 1: a period of 0.3 shifts by
    // 0.075.
    if (amplitude < 1.0f) return {1.0f, p, p / 4.0f};
    // Picks the shift where amplitude times sine is 1: amplitude 2 and period 0.3 give 0.3 / 12 =
    // 0.025.
    return {amplitude, p, p / kTwoPi * std::asin(1.0f / amplitude)};
}

// At t = 0 the formula can leave a remainder of up to amplitude / 1024, so the ends are returned
// exactly.
float InElastic(float t, const EaseCurve& e) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const float u = t - 1.0f;
    return -(e.amplitude * std::exp2(10.0f * u) * std::sin((u - e.shift) * kTwoPi / e.period));
}

float OutElastic(float t, const EaseCurve& e) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return e.amplitude * std::exp2(-10.0f * t) * std::sin((t - e.shift) * kTwoPi / e.period) + 1.0f;
}

// Both halves meet at 0.5: at t = 0.5, u is 0 and the wave is -1, giving 0.5 * -1 + 1.
float InOutElastic(float t, const EaseCurve& e) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const float u = t * 2.0f - 1.0f;
    const float wave = e.amplitude * std::sin((u - e.shift) * kTwoPi / e.period);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
}

float InElastic(float t, float amplitude, float period) {
    return InElastic(t, Curve(Ease::IN_ELASTIC, amplitude, period));
}

float OutElastic(float t, float amplitude, float period) {
    return OutElastic(t, Curve(Ease::OUT_ELASTIC, amplitude, period));
}

float InOutElastic(float t, float amplitude, float period) {
    return InOutElastic(t, Curve(Ease::IN_OUT_ELASTIC, amplitude, period));
}

float DefaultAmplitude(Ease ease) {
    switch (ease) {
        case Ease::IN_BACK:
        case Ease::OUT_BACK:
        case Ease::IN_OUT_BACK:
            return kBackOvershoot;
        default:
            return 1.0f;
    }
}

}  // namespace Engine::Easing
