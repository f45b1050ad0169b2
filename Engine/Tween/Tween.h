#pragma once

#include <cstdint>

#include "Engine/Tween/Ease.h"

namespace Engine {

class TweenEngine;

/// A value handle to a pooled tween (made by TweenEngine::To, Float or Shake). Pooled tweens
/// are recycled with their sequence; every operation on a handle whose tween was recycled is a
/// harmless no-op. Handles must not outlive their engine.
class Tween {
public:
    /// A null handle.
    Tween() = default;

    /// True for any handle the engine made, even once its tween is recycled (see IsActive).
    explicit operator bool() const { return engine != nullptr; }

    /// Plays with `ease` and that ease's default amplitude (see Easing::DefaultAmplitude).
    Tween& SetEase(Ease ease);

    /// Plays with `ease`; `amplitude` is the Back overshoot or the Elastic amplitude (below 1
    /// acts as 1), `period` the Elastic period in seconds (0: 0.3 of the duration).
    Tween& SetEase(Ease ease, float amplitude, float period);

    /// True until its sequence completes or is killed, or KillTarget silences it.
    bool IsActive() const;

    /// Seconds; 0 once recycled.
    float Duration() const;

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenEngine;
    friend class Sequence;
    Tween(TweenEngine* engine, uint32_t index, uint32_t generation)
        : engine(engine), index(index), generation(generation) {}

    TweenEngine* engine = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0;
};

}  // namespace Engine
