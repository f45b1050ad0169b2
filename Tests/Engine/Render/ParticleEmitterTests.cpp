/*
 * Steps emitters and trails through Effects::Advance and checks particle counts, positions,
 * lifetimes and random draws. The emitter cases share a fixture holding one emitter with room for
 * 50 particles; they adjust its public fields, call Play and let Run pass the time in fixed steps.
 * The trail cases build their own scenes and move an object by hand before each advance. Random
 * draws come from a generator shared beyond the fixture, so the fixture reseeds it before each
 * case.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Render/Effects.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/TrailLine.h"
#include "Engine/Scene/Scene.h"

namespace {

using namespace Engine;

class Particles : public ::testing::Test {
protected:
    void SetUp() override {
        // The last emitter case builds a second generator from this same 7, so the two numbers
        // have to change together.
        Random::Shared().Seed(7);
        object = scene.CreateObject("emitter");
        object->localPosition = Vec3(1, 2, 3);
        emitter = object->Add<ParticleEmitter>(50);
        // With no steady rate the burst is the only source, which lets cases expect exactly 20
        // particles.
        emitter->rate = 0.0f;
        emitter->burst = 20;
        emitter->duration = 0.1f;
        emitter->lifetimeMin = emitter->lifetimeMax = 0.5f;
    }
    // Advances in 0.05 s steps. The 1e-4 slack stops rounding in the summed time from adding a
    // step: Run(0.1f) steps at t = 0 and 0.05, then ends at about 0.1.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) Effects::Advance(scene, 0.05f);
    }
    Scene scene;
    GameObject* object = nullptr;
    ParticleEmitter* emitter = nullptr;
};

TEST_F(Particles, ABurstLivesItsLifetimeAndThenTheEmitterIsDone) {
    emitter->Play();
    Run(0.05f);
    EXPECT_EQ(emitter->Particles().size(), 20u);
    Run(0.1f);
    EXPECT_FALSE(emitter->IsPlaying());  // its duration is over
    EXPECT_TRUE(emitter->IsAlive());     // its particles are not
    // Brings the total to 0.65 s, past the 0.5 s lifetime of a burst made in the first step.
    Run(0.5f);
    EXPECT_TRUE(emitter->Particles().empty());
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(Particles, RateEmitsSteadilyUpToCapacity) {
    emitter->burst = 0;
    emitter->rate = 100.0f;
    // Looping carries emission past the fixture's 0.1 s duration, and 10 s lifetimes outlast the
    // 1.2 s run, so no particle expires and frees a slot.
    emitter->looping = true;
    emitter->lifetimeMin = emitter->lifetimeMax = 10.0f;
    emitter->Play();
    Run(0.2f);
    EXPECT_NEAR(static_cast<double>(emitter->Particles().size()), 20.0, 1.0);
    Run(1.0f);
    EXPECT_EQ(emitter->Particles().size(), 50u);  // capacity: the rest are skipped
    emitter->Stop();
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(Particles, ParticlesStartAtTheObjectAndFallWithGravity) {
    emitter->speedMin = emitter->speedMax = 0.0f;
    emitter->gravity = Vec3(0, -10, 0);
    emitter->Play();
    Run(0.05f);
    // The step that emits the burst must not move it yet: the comparison is exact, and gravity
    // would already have lowered y.
    for (const auto& p : emitter->Particles()) EXPECT_EQ(p.position, Vec3(1, 2, 3));
    Run(0.2f);
    for (const auto& p : emitter->Particles()) EXPECT_LT(p.position.y, 2.0f);
}

TEST_F(Particles, PlayAndStopReachChildEmittersUnlessAskedNotTo) {
    auto* child = scene.CreateObject("child", object)->Add<ParticleEmitter>(10);
    auto* grandchild = scene.CreateObject("grandchild", child->gameObject)->Add<ParticleEmitter>(10);
    emitter->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(grandchild->IsPlaying());
    // Passing false stops this emitter alone; the plain Stop below goes down through the child to
    // the grandchild.
    emitter->Stop(false);
    EXPECT_TRUE(child->IsPlaying());
    emitter->Stop();
    EXPECT_FALSE(grandchild->IsPlaying());
}

TEST_F(Particles, InactiveObjectsDoNotSimulateAndASeededRunRepeats) {
    object->SetActive(false);
    emitter->Play();
    Run(0.05f);
    EXPECT_TRUE(emitter->Particles().empty());
    object->SetActive(true);

    // Reseeding and clearing give both calls the same start, so the random speeds between 1 and 5
    // must repeat. The positions are compared exactly and in particle order.
    auto positions = [&] {
        Random::Shared().Seed(99);
        emitter->Clear();
        emitter->speedMin = 1.0f;
        emitter->speedMax = 5.0f;
        emitter->Play();
        Run(0.1f);
        std::vector<Vec3> out;
        for (const auto& p : emitter->Particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(), positions());
}

TEST(Trails, EffectsAdvanceSamplesTheMovingObjectAndDropsOldPoints) {
    Scene scene;
    GameObject* ball = scene.CreateObject("ball");
    auto* trail = ball->Add<TrailLine>();
    trail->time = 0.25f;
    for (int i = 0; i < 10; ++i) {
        ball->localPosition.z = static_cast<float>(i);
        Effects::Advance(scene, 0.1f);
    }
    // Points live 0.25 s at 0.1 s a frame: the newest three remain.
    ASSERT_EQ(trail->Count(), 3);
    // Points run from oldest to newest: indices 0, 1 and 2 hold z = 7, 8 and 9.
    EXPECT_EQ(trail->At(2).position.z, 9.0f);
}

// A fast object's ribbon ends maxLength behind it, however far it moved since the last sample,
// and fades out over that length as it does over its time.
TEST(Trails, AFastObjectsRibbonIsCutAtItsLongestAndFadesAlongIt) {
    // Every run ends at z = 20. Steps of 5 leave samples at 15 and 20, the older pulled in to 16;
    // steps of 3 leave 14, 17 and 20, with 14 pulled in to 16. Steps of 0.1 stay far below the
    // length limit, so age decides: 0.2 s of 0.25 s gives a fade of 0.8.
    struct Case {
        float step;  // units a 0.1 s frame
        int points;
        float oldestZ, oldestFade;
    } cases[] = {{5.0f, 2, 16.0f, 1.0f}, {3.0f, 3, 16.0f, 1.0f}, {0.1f, 3, 19.8f, 0.8f}};
    for (const Case& c : cases) {
        Scene scene;
        GameObject* ball = scene.CreateObject("ball");
        auto* trail = ball->Add<TrailLine>();
        trail->time = 0.25f;
        trail->maxLength = 4.0f;
        // Stays below the slowest case's 0.1 step, since that case expects a point from each of
        // its last three frames.
        trail->minVertexDistance = 0.05f;
        for (int i = 0; i <= 10; ++i) {
            ball->localPosition.z = 20.0f - c.step * static_cast<float>(10 - i);
            Effects::Advance(scene, 0.1f);
        }
        ASSERT_EQ(trail->Count(), c.points) << c.step;
        EXPECT_NEAR(trail->At(0).position.z, c.oldestZ, 1e-4f) << c.step;
        EXPECT_NEAR(trail->Fade(0), c.oldestFade, 1e-4f) << c.step;
        EXPECT_EQ(trail->At(c.points - 1).position.z, 20.0f) << c.step;
        EXPECT_EQ(trail->Fade(c.points - 1), 0.0f) << c.step;
    }
}

}  // namespace

TEST_F(Particles, AnEmitterWithItsOwnGeneratorLeavesTheSharedDrawsAlone) {
    emitter->speedMin = 1.0f;
    emitter->speedMax = 5.0f;
    emitter->UseOwnRandom(99);
    // Starts from the seed SetUp gives the shared generator, so the next bits agree only if the
    // shared one has not advanced.
    Random expected(7);
    emitter->Play();
    Run(0.05f);
    ASSERT_EQ(emitter->Particles().size(), 20u);
    EXPECT_EQ(Random::Shared().NextBits(), expected.NextBits()) << "the burst drew nothing from the shared generator";
    EXPECT_NE(emitter->Particles()[0].velocity, emitter->Particles()[1].velocity) << "its own draws still vary";
}
