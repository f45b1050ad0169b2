#include <cstring>
#include <utility>

#include "TweenTestSupport.h"

using Engine::Ease;
using Engine::LoopType;
using Engine::TweenMode;
using Engine::Vec4;
using TweenTest::kValue;

namespace {

// The same Vec4 as TweenTest::kValue, but written in place: tweens of it take the engine's
// direct path, those of kValue go through Set.
struct InPlaceProperty final : Engine::TweenProperty {
    Vec4 Get(void* target) const override { return *static_cast<Vec4*>(target); }
    void Set(void* target, const Vec4& value) const override { *static_cast<Vec4*>(target) = value; }
    Engine::TweenField Field(void* target) const override { return {&static_cast<Vec4*>(target)->x, 4}; }
};
const InPlaceProperty kInPlace;

// Only x, y and z of a Vec4, in place: w belongs to someone else.
struct ThreeInPlace final : Engine::TweenProperty {
    Vec4 Get(void* target) const override { return Vec4(Engine::Vec3(*static_cast<Vec4*>(target)), 0.0f); }
    void Set(void* target, const Vec4& value) const override {
        auto* v = static_cast<Vec4*>(target);
        *v = Vec4(Engine::Vec3(value), v->w);
    }
    Engine::TweenField Field(void* target) const override { return {&static_cast<Vec4*>(target)->x, 3}; }
};
const ThreeInPlace kThreeInPlace;

bool SameBits(const Vec4& a, const Vec4& b) { return std::memcmp(&a, &b, sizeof(Vec4)) == 0; }

}  // namespace

class TweenFields : public TweenTest::TweenFixture {};

// Writing in place is a shortcut, not a different animation: every mode, loop kind and a few
// eases give bit-identical values on every frame, with uneven frame lengths.
TEST_F(TweenFields, InPlaceWritesMatchTheSetterBitForBit) {
    struct Case {
        TweenMode mode;
        LoopType loop;
        Ease ease;
    } cases[] = {
        {TweenMode::ABSOLUTE, LoopType::RESTART, Ease::OUT_QUAD},
        {TweenMode::ABSOLUTE, LoopType::YOYO, Ease::IN_OUT_SINE},
        {TweenMode::ABSOLUTE, LoopType::INCREMENTAL, Ease::OUT_BACK},
        {TweenMode::RELATIVE, LoopType::RESTART, Ease::IN_OUT_SINE},
        {TweenMode::RELATIVE, LoopType::YOYO, Ease::OUT_ELASTIC},
        {TweenMode::RELATIVE, LoopType::INCREMENTAL, Ease::LINEAR},
        {TweenMode::ANGLES, LoopType::YOYO, Ease::IN_OUT_CUBIC},
        {TweenMode::ANGLES_RELATIVE, LoopType::RESTART, Ease::IN_SINE},
    };
    for (const Case& c : cases) {
        Vec4 viaSet(0.3f, -1.7f, 200.0f, 0.5f), inPlace = viaSet;
        const std::pair<const Engine::TweenProperty*, Vec4*> runs[] = {{&kValue, &viaSet}, {&kInPlace, &inPlace}};
        for (auto [property, value] : runs) {
            engine.CreateSequence()
                .Append(engine.To(*property, value, Vec4(1.1f, 2.3f, -170.0f, 0.9f), 0.37f, c.mode).SetEase(c.ease))
                .Append(engine.To(*property, value, Vec4(-0.4f, 0.2f, 15.0f, 0.1f), 0.23f, c.mode).SetEase(c.ease))
                .SetLoops(3, c.loop);
        }
        for (int frame = 0; frame < 150; ++frame) {
            const float delta = frame % 3 == 0 ? 1.0f / 45.0f : 1.0f / 75.0f;
            engine.Update(delta, delta);
            ASSERT_TRUE(SameBits(viaSet, inPlace))
                << "mode " << static_cast<int>(c.mode) << " loop " << static_cast<int>(c.loop) << " ease "
                << static_cast<int>(c.ease) << " frame " << frame;
        }
        engine.Clear();
    }
}

// A tween written in place plays from a copy its sequence keeps: an ease set while the tween
// plays must reach that copy on the next frame, as it does for a tween written through Set.
TEST_F(TweenFields, AnEaseSetWhileATweenPlaysTakesEffectInPlaceToo) {
    for (const TweenMode mode : {TweenMode::ABSOLUTE, TweenMode::RELATIVE}) {
        Vec4 viaSet(0.5f, 1.0f, -2.0f, 0.0f), inPlace = viaSet;
        const Engine::Tween viaSetTween = engine.To(kValue, &viaSet, Vec4(3.0f, -1.0f, 4.0f, 1.0f), 1.0f, mode);
        const Engine::Tween inPlaceTween = engine.To(kInPlace, &inPlace, Vec4(3.0f, -1.0f, 4.0f, 1.0f), 1.0f, mode);
        engine.CreateSequence().Append(viaSetTween);
        engine.CreateSequence().Append(inPlaceTween);
        Frames(12);
        for (Engine::Tween tween : {viaSetTween, inPlaceTween}) tween.SetEase(Ease::OUT_BACK, 2.5f, 0.0f);
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            ASSERT_TRUE(SameBits(viaSet, inPlace)) << "mode " << static_cast<int>(mode) << " frame " << frame;
        }
        engine.Clear();
    }
}

TEST_F(TweenFields, RelativeTweensInPlaceAddUpWithOtherWriters) {
    Vec4 value(10.0f, 0.0f, 0.0f, 0.0f);
    engine.CreateSequence().Append(engine.To(kInPlace, &value, Vec4(1.0f, 0, 0, 0), 0.5f, TweenMode::RELATIVE));
    engine.CreateSequence().Append(engine.To(kValue, &value, Vec4(2.0f, 0, 0, 0), 0.5f, TweenMode::RELATIVE));
    Frames(1);
    Frames(10);
    value.x += 100.0f;  // a move from outside the tweens is kept
    Frames(30);
    EXPECT_NEAR(value.x, 113.0f, 1e-4f);
}

TEST_F(TweenFields, WritesOnlyTheNamedFloats) {
    Vec4 value(0.0f, 0.0f, 0.0f, 7.0f);
    engine.CreateSequence().Append(engine.To(kThreeInPlace, &value, Vec4(1.0f, 2.0f, 3.0f, 99.0f), 0.2f));
    engine.CreateSequence().Append(engine.To(kThreeInPlace, &value, Vec4(1.0f), 0.2f, TweenMode::RELATIVE));
    Frames(20);
    EXPECT_EQ(value.w, 7.0f);
}

TEST_F(TweenFields, SilencedTweensWriteNothingInPlace) {
    Vec4 value(0.0f);
    engine.CreateSequence().Append(engine.To(kInPlace, &value, Vec4(1.0f), 0.5f)).SetLoops(-1, LoopType::YOYO);
    Frames(10);
    engine.KillTarget(&value);
    const Vec4 held = value;
    Frames(60);
    EXPECT_EQ(value, held);
}
