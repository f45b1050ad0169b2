#include "Engine/Tween/Ease.h"

#include <cmath>

namespace Engine::Easing {

namespace {

constexpr float kTwoPi = kPi * 2.0f;

// The phase shift that makes an elastic curve start its swing at the right point; a weak
// amplitude is raised to 1 so the curve still reaches its end value.
struct ElasticShape {
    float amplitude;
    float period;
    float shift;
};

ElasticShape Shape(float amplitude, float period, float defaultPeriod) {
    const float p = period == 0.0f ? defaultPeriod : period;
    if (amplitude < 1.0f) return {1.0f, p, p / 4.0f};
    return {amplitude, p, p / kTwoPi * std::asin(1.0f / amplitude)};
}

}  // namespace

float InElastic(float t, float amplitude, float period) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const ElasticShape e = Shape(amplitude, period, 0.3f);
    const float u = t - 1.0f;
    return -(e.amplitude * std::exp2(10.0f * u) * std::sin((u - e.shift) * kTwoPi / e.period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const ElasticShape e = Shape(amplitude, period, 0.3f);
    return e.amplitude * std::exp2(-10.0f * t) * std::sin((t - e.shift) * kTwoPi / e.period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const ElasticShape e = Shape(amplitude, period, 0.45f);
    const float u = t * 2.0f - 1.0f;
    const float wave = e.amplitude * std::sin((u - e.shift) * kTwoPi / e.period);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return 0.5f * std::exp2(-10.0f * u) * wave + 1.0f;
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
