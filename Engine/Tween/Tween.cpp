/*
 * Looks the record up by index and generation on every call, so a handle to a recycled tween
 * changes nothing and reads false or 0.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenEngine.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, Easing::DefaultAmplitude(ease), 0.0f); }

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (engine == nullptr) return *this;
    // Goes through the engine because a playing step may run from a copy held by its sequence.
    if (TweenRecord* tween = engine->FindTween(index, generation)) engine->SetEase(*tween, ease, amplitude, period);
    return *this;
}

bool Tween::IsActive() const {
    if (engine == nullptr) return false;
    const TweenRecord* tween = engine->FindTween(index, generation);
    return tween != nullptr && engine->IsActive(*tween);
}

float Tween::Duration() const {
    if (engine == nullptr) return 0.0f;
    const TweenRecord* tween = engine->FindTween(index, generation);
    return tween != nullptr ? tween->duration : 0.0f;
}

}  // namespace Engine
