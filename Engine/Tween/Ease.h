#pragma once

#include <cstdint>

#include "Engine/Tween/EaseMath.h"

namespace Engine {

/// The ease curves a tween can play with.
enum class Ease : uint8_t {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
};

/// The ease every tween plays with until its caller sets another.
inline constexpr Ease kDefaultEase = Ease::OUT_QUAD;

/// Pure ease functions of normalised time t in [0, 1]; none keeps state.
namespace Easing {

/// How far the Back eases overshoot unless told otherwise.
inline constexpr float kBackOvershoot = 1.70158f;

// The eases the world plays every frame are defined here so a tween's update inlines them;
// the elastic ones live in Ease.cpp.
inline constexpr float kPi = 3.14159265358979f;
inline float Linear(float t) { return t; }
inline float InSine(float t) { return 1.0f - EaseMath::CosOfHalfTurn(t * (kPi / 2.0f)); }
inline float OutSine(float t) { return EaseMath::SinOfQuarterTurn(t * (kPi / 2.0f)); }
inline float InOutSine(float t) { return -0.5f * (EaseMath::CosOfHalfTurn(kPi * t) - 1.0f); }
inline float InQuad(float t) { return t * t; }
inline float OutQuad(float t) { return -t * (t - 2.0f); }
inline float InOutQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    const float u = 1.0f - t;
    return 1.0f - 2.0f * u * u;
}
inline float InCubic(float t) { return t * t * t; }
inline float OutCubic(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}
inline float InOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    const float u = t - 1.0f;
    return 4.0f * u * u * u + 1.0f;
}
inline float InBack(float t, float overshoot = kBackOvershoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }
inline float OutBack(float t, float overshoot = kBackOvershoot) {
    const float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}
inline float InOutBack(float t, float overshoot = kBackOvershoot) {
    // Each half overshoots a little more, so the whole curve reads like the one-sided ones.
    const float s = overshoot * 1.525f;
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
    const float v = u - 2.0f;
    return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
}

/// An ease's parameters, worked out once when a tween's ease is set: the Back overshoot in
/// `amplitude`; for the Elastic eases the amplitude (at least 1), the period (0 replaced by the
/// ease's default) and the phase shift that starts the swing at the right point.
struct EaseCurve {
    float amplitude = 1.0f;
    float period = 0.0f;
    float shift = 0.0f;
};

/// The curve of `ease` for `amplitude` (Back overshoot or Elastic amplitude) and the normalised
/// Elastic `period`.
EaseCurve Curve(Ease ease, float amplitude, float period);

/// Elastic eases. `amplitude` below 1 acts as 1. `period` is a fraction of the tween's duration;
/// 0 means 0.3 (for InOutElastic 0.45, one and a half times as long, as its swings are split
/// between both ends).
float InElastic(float t, float amplitude, float period);
float OutElastic(float t, float amplitude, float period);
float InOutElastic(float t, float amplitude, float period);
/// The same on a curve made by Curve for the ease.
float InElastic(float t, const EaseCurve& curve);
float OutElastic(float t, const EaseCurve& curve);
float InOutElastic(float t, const EaseCurve& curve);

/// The amplitude (for the Back eases: the overshoot) an ease uses when its caller gives none:
/// kBackOvershoot for the Back eases, 1 for the others.
float DefaultAmplitude(Ease ease);

/// Evaluates `ease` at t on its curve. t <= 0 gives exactly 0 and t >= 1 exactly 1, so a tween
/// lands on its end values without rounding. Only the Back and Elastic eases read the curve.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t, const EaseCurve& curve) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::LINEAR: return Linear(t);
        case Ease::IN_SINE: return InSine(t);
        case Ease::OUT_SINE: return OutSine(t);
        case Ease::IN_OUT_SINE: return InOutSine(t);
        case Ease::IN_QUAD: return InQuad(t);
        case Ease::OUT_QUAD: return OutQuad(t);
        case Ease::IN_OUT_QUAD: return InOutQuad(t);
        case Ease::IN_CUBIC: return InCubic(t);
        case Ease::OUT_CUBIC: return OutCubic(t);
        case Ease::IN_OUT_CUBIC: return InOutCubic(t);
        case Ease::IN_BACK: return InBack(t, curve.amplitude);
        case Ease::OUT_BACK: return OutBack(t, curve.amplitude);
        case Ease::IN_OUT_BACK: return InOutBack(t, curve.amplitude);
        case Ease::IN_ELASTIC: return InElastic(t, curve);
        case Ease::OUT_ELASTIC: return OutElastic(t, curve);
        case Ease::IN_OUT_ELASTIC: return InOutElastic(t, curve);
    }
    return t;
}

/// Evaluates `ease` at t; `amplitude` is the Back overshoot or the Elastic amplitude, `period`
/// the normalised Elastic period; the other eases ignore both.
inline float Evaluate(Ease ease, float t, float amplitude, float period) {
    return Evaluate(ease, t, Curve(ease, amplitude, period));
}

/// Evaluates `ease` at t with its default amplitude and period.
inline float Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultAmplitude(ease), 0.0f); }

}  // namespace Easing

}  // namespace Engine
