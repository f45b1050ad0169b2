#pragma once

#include <gtest/gtest.h>

#include "Engine/Tween/TweenEngine.h"

namespace TweenTest {

/// The whole Vec4 a test animates, its target being the Vec4 itself.
struct ValueProperty final : Engine::TweenProperty {
    Engine::Vec4 Get(void* target) const override { return *static_cast<Engine::Vec4*>(target); }
    void Set(void* target, const Engine::Vec4& value) const override { *static_cast<Engine::Vec4*>(target) = value; }
};

inline const ValueProperty kValue;

constexpr float kFrame = 1.0f / 60.0f;

class TweenFixture : public ::testing::Test {
protected:
    /// Runs `count` engine updates of `delta` seconds (scaled and unscaled alike).
    void Frames(int count, float delta = kFrame) {
        for (int i = 0; i < count; ++i) engine.Update(delta, delta);
    }

    /// A linear tween of x (or the whole value) to `x` over `duration` seconds.
    Engine::Tween LinearTo(Engine::Vec4& value, float x, float duration,
                           Engine::TweenMode mode = Engine::TweenMode::ABSOLUTE) {
        return engine.To(kValue, &value, Engine::Vec4(x, 0.0f, 0.0f, 0.0f), duration, mode)
            .SetEase(Engine::Ease::LINEAR);
    }

    Engine::TweenEngine engine;
};

}  // namespace TweenTest
