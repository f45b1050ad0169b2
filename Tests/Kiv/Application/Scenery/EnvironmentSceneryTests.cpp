/*
 * Checks the colour schemes, the speed streaks and the snow switch of an Environment. Colour
 * lookups and the snow switch run on a bare Environment with the shipped schemes loaded; the other
 * tests build a SceneryScene, which wires director, camera, control and streaks together. There a
 * test sets colorIndex or the ball's velocity, calls Reset, UpdateColor or UpdateParticles, and
 * reads the camera, the control, the fog colour or the streak quads. Timed changes advance through
 * Run, which counts frames at 60 to the second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/QuadField.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Kiv/Application/Control.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Entities/Streaks.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Pool.h"
#include "Support/ShippedScene.h"
#include "Tests/Kiv/Application/GameFixture.h"

using Kiv::Application::Environment;

namespace {

// A director with its camera, the control that carries the element colour, the world pools and
// the streaks on the camera.
struct SceneryScene : Tests::GameFixture {
    SceneryScene() {
        // Fixes the shared random sequence, so whatever the scene draws from it repeats from one
        // run to the next.
        Engine::Random::Shared().Seed(5);
        ballBody = ball->gameObject->Add<Engine::PhysicsBody>();
        camera = Add<Kiv::Node, Engine::Camera>("camera");
        control = Add<Kiv::Application::Control, Engine::SpriteRenderer>("control");
        elements = Add<Kiv::Application::Elements>("elements");
        environment = Add<Environment>("environment");
        Tests::UseShippedSchemes(*environment);
        Engine::GameObject* streakObject = scene.CreateObject("streaks", camera->gameObject);
        streaks = streakObject->Add<Kiv::Application::Entities::Streaks>();
        streaks->field = streakObject->Add<Engine::QuadField>(Kiv::Application::Entities::Streaks::kCapacity);
        elements->streaks = streaks;
        controller->cameras.main = camera;
        controller->control = control;
        controller->elements = elements;
        // The world pools stay empty here; a reset only needs them wired.
        Kiv::Pool* empty = Add<Kiv::Pool>("empty");
        // The list holds the addresses of the members, so the assignment lands in elements itself
        // and not in a copied pointer.
        for (Kiv::Pool** pool : {&elements->decoration1, &elements->decoration2, &elements->decoration3,
                                 &elements->decoration4, &elements->decoration5, &elements->decoration6,
                                 &elements->decoration7, &elements->plate, &elements->boost, &elements->coin,
                                 &elements->characterDecoration1, &elements->characterDecoration3, &elements->currency, &elements->wheelParticle,
                                 &elements->finishPlate, &elements->chrGift, &elements->jumpDisk})
            *pool = empty;
        controller->environment = environment;
        // Both owners point at the same streaks: the environment adds to them in UpdateParticles,
        // while elements pauses, resumes and clears them.
        environment->streaks = streaks;
        Start();
        camera->Create(true);
        control->Create(true);
        environment->Create(true);
    }

    Engine::Rgba CameraColor() const { return camera->components.camera->backgroundColor; }
    Engine::Rgba ControlColor() const { return control->components.spriteRenderer->color; }

    Engine::PhysicsBody* ballBody = nullptr;
    Kiv::Node* camera = nullptr;
    Kiv::Application::Control* control = nullptr;
    Kiv::Application::Elements* elements = nullptr;
    Environment* environment = nullptr;
    Kiv::Application::Entities::Streaks* streaks = nullptr;
};

// Expected channels are written to four decimals, so their rounding error is at most 0.00005 and
// the tolerance of 0.0001 covers it.
void ExpectColor(const Engine::Rgba& actual, float r, float g, float b, float a, int scheme) {
    EXPECT_NEAR(actual.r, r, 1e-4f) << "scheme " << scheme;
    EXPECT_NEAR(actual.g, g, 1e-4f) << "scheme " << scheme;
    EXPECT_NEAR(actual.b, b, 1e-4f) << "scheme " << scheme;
    EXPECT_FLOAT_EQ(actual.a, a) << "scheme " << scheme;
}

}  // namespace

TEST(Scenery, SchemeColoursFromTheHueTable) {
    // Hues in degrees as designed; the colours are the standard HSV conversion.
    struct Case {
        int scheme;
        float backgroundDegrees, elementDegrees;
        // Traced for the element of scheme 1, hue 105 with saturation 0.41 and value 0.65: green
        // is the value, 0.65; blue is 0.65 x (1 - 0.41) = 0.3835; red lies three quarters into its
        // sector, 0.65 x (1 - 0.41 x 0.75) = 0.4501.
        float background[3], element[3];
    } cases[] = {
        {0, 0, 225, {0.4900f, 0.4900f, 0.4900f}, {0.3182f, 0.3311f, 0.3700f}},
        {1, 24, 105, {0.7500f, 0.7410f, 0.7350f}, {0.4501f, 0.6500f, 0.3835f}},
        {2, 114, 115, {0.5037f, 0.6900f, 0.4830f}, {0.2826f, 0.3500f, 0.2765f}},
        {3, 46, 24, {0.5800f, 0.5177f, 0.3132f}, {0.5500f, 0.3619f, 0.2365f}},
        {4, 259, 243, {0.5485f, 0.4830f, 0.6900f}, {0.3743f, 0.3672f, 0.5100f}},
        {5, 0, 346, {0.6900f, 0.4830f, 0.4830f}, {0.4700f, 0.2538f, 0.3042f}},
        {6, 187, 203, {0.4830f, 0.6658f, 0.6900f}, {0.3672f, 0.4553f, 0.5100f}},
    };
    Environment environment;
    Tests::UseShippedSchemes(environment);
    for (const Case& c : cases) {
        const auto i = static_cast<std::size_t>(c.scheme);
        EXPECT_FLOAT_EQ(environment.colorBHs[i], c.backgroundDegrees / 360.0f) << c.scheme;
        EXPECT_FLOAT_EQ(environment.colorFHs[i], c.elementDegrees / 360.0f) << c.scheme;
        environment.colorIndex = c.scheme;
        ExpectColor(environment.GetBackgroundColor(), c.background[0], c.background[1], c.background[2], 1.0f,
                    c.scheme);
        ExpectColor(environment.GetColor(), c.element[0], c.element[1], c.element[2], 1.0f, c.scheme);
    }
}

TEST(Scenery, AnyHueTakesTheSchemesElementSaturationAndValue) {
    Environment environment;
    Tests::UseShippedSchemes(environment);
    environment.colorIndex = 1;  // saturation 0.41, value 0.65
    ExpectColor(environment.GetColor(0.0f), 0.65f, 0.3835f, 0.3835f, 1.0f, 1);
    ExpectColor(environment.GetColor(0.5f), 0.3835f, 0.65f, 0.65f, 1.0f, 1);
}

TEST(Scenery, ResetsCycleTheSchemesAndApplyEachAtOnce) {
    SceneryScene f;
    std::vector<int> seen;
    // Ten resets are more than the seven schemes, so the list passes the wrap from 6 back to 0.
    for (int i = 0; i < 10; ++i) {
        f.environment->Reset();
        seen.push_back(f.environment->colorIndex);
        const Engine::Rgba background = f.environment->GetBackgroundColor();
        const Engine::Rgba element = f.environment->GetColor();
        ExpectColor(f.CameraColor(), background.r, background.g, background.b, 1.0f, seen.back());
        // The control takes only the scheme's red, green and blue; its alpha is expected at 0
        // although GetColor returns 1.
        ExpectColor(f.ControlColor(), element.r, element.g, element.b, 0.0f, seen.back());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1, 2, 3}));
}

TEST(Scenery, TheWinterTrackSkipsSchemesThreeAndFive) {
    SceneryScene f;
    f.controller->isChr = true;
    struct Case {
        int from, to;
    } cases[] = {{0, 1}, {1, 2}, {2, 4}, {4, 6}, {6, 0}};
    for (const Case& c : cases) {
        // Writing the starting scheme makes each case independent of the one before, though they
        // share a scene.
        f.environment->colorIndex = c.from;
        f.environment->Reset();
        EXPECT_EQ(f.environment->colorIndex, c.to) << c.from;
    }
}

TEST(Scenery, AnimatedChangeTakesFiveSecondsAndFogFollowsIt) {
    SceneryScene f;
    f.environment->Reset();  // scheme 1 at once
    const Engine::Rgba start = f.CameraColor();
    f.environment->colorIndex = 2;
    f.environment->UpdateColor(true);
    f.Run(150);
    const Engine::Rgba target = f.environment->GetBackgroundColor();
    // Halfway: the red channel (0.75 to 0.5037) is on its way, and the fog with it.
    EXPECT_LT(f.CameraColor().r, start.r - 0.05f);
    EXPECT_GT(f.CameraColor().r, target.r + 0.05f);
    EXPECT_NEAR(f.environment->fogColor.r, f.CameraColor().r, 0.01f);
    // Together 301 frames: five seconds and one more, which leaves room for an animation that
    // plays from the frame after its start.
    f.Run(151);
    ExpectColor(f.CameraColor(), target.r, target.g, target.b, 1.0f, 2);
    const Engine::Rgba element = f.environment->GetColor();
    ExpectColor(f.ControlColor(), element.r, element.g, element.b, 0.0f, 2);
    ExpectColor(f.environment->fogColor, target.r, target.g, target.b, 1.0f, 2);
}

TEST(Scenery, AChangeAtOnceCutsOffARunningAnimation) {
    SceneryScene f;
    f.environment->colorIndex = 4;
    f.environment->UpdateColor(true);
    f.Run(60);
    f.environment->colorIndex = 0;
    f.environment->UpdateColor(false);
    // The first animation had 240 of its 300 frames left, so if it were still alive it would
    // finish within this wait and leave the camera on scheme 4.
    f.Run(300);
    ExpectColor(f.CameraColor(), 0.49f, 0.49f, 0.49f, 1.0f, 0);
}

TEST(Scenery, OneStreakPerFiftyUnitsOfTheFastestAxis) {
    struct Case {
        float vy, vz;
        // The larger speed counts, without its sign, divided by 50 and rounded up: 120 gives 2.4,
        // so 3. It has to exceed 50 first, so exactly 50 gives none and 51 gives two. The axes are
        // not added together.
        int streaks;
    } cases[] = {{-120.0f, 0.0f, 3}, {0.0f, 120.0f, 3}, {-50.0f, 50.0f, 0}, {0.0f, 100.0f, 2},
                 {-51.0f, 10.0f, 2}, {-20.0f, 49.9f, 0}};
    for (const Case& c : cases) {
        SceneryScene f;
        f.ballBody->velocity = {0.0f, c.vy, c.vz};
        f.environment->UpdateParticles();
        EXPECT_EQ(f.streaks->Count(), c.streaks) << c.vy << ", " << c.vz;
    }
}

TEST(Scenery, StreaksFlyPastTheCameraForOneSecond) {
    SceneryScene f;
    f.ballBody->velocity = {0.0f, -120.0f, 0.0f};
    f.environment->UpdateParticles();
    ASSERT_EQ(f.streaks->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const Engine::QuadField::Quad& q = f.streaks->At(i);
        EXPECT_EQ(q.centre, Engine::Vec3(0.0f, 0.0f, 50.0f));
        EXPECT_FLOAT_EQ(q.color.a, 0.0f);
        EXPECT_EQ(q.color.b, 1.0f);  // white without a boost
        EXPECT_GE(q.length, 20.0f);
        EXPECT_LE(q.length, 40.0f);
        EXPECT_NEAR(glm::length(q.axis), 1.0f, 1e-5f);
    }
    // Born this frame: they start moving on the next.
    f.Run(1);
    EXPECT_EQ(f.streaks->At(0).centre.z, 50.0f);
    // Half a second in: eased out three quarters of the way, fading in.
    f.Run(30);
    const Engine::QuadField::Quad& q = f.streaks->At(0);
    // An ease-out at half time gives 1 - 0.5 x 0.5 = 0.75, so 0.75 x 50 = 37.5 units are covered
    // both along z and sideways. The alpha below works out at 0.8 x 0.9375 = 0.75 and reaches 0.8
    // within the next 15 frames.
    EXPECT_NEAR(q.centre.z, 50.0f - 37.5f, 1e-3f);
    EXPECT_NEAR(glm::length(Engine::Vec2(q.centre.x, q.centre.y)), 37.5f, 1e-3f);
    EXPECT_NEAR(q.color.a, 0.8f * (1.0f - 0.25f * 0.25f), 1e-3f);
    f.Run(15);
    EXPECT_NEAR(f.streaks->At(0).color.a, 0.8f, 1e-3f);
    // With these, 60 frames have run since birth, the first of them without movement, so the
    // streaks are still there; the 61st frame removes them.
    f.Run(14);
    EXPECT_EQ(f.streaks->Count(), 3);
    f.Run(1);
    EXPECT_EQ(f.streaks->Count(), 0);
}

TEST(Scenery, StreaksFreezeWithTheWorldAndClearWithIt) {
    SceneryScene f;
    f.ballBody->velocity = {0.0f, -120.0f, 0.0f};
    f.environment->UpdateParticles();
    f.Run(11);
    const float z = f.streaks->At(0).centre.z;
    f.elements->Pause();
    // Two seconds is twice a streak's life, so one that kept ageing while paused would be gone by
    // now.
    f.Run(120);
    ASSERT_EQ(f.streaks->Count(), 3);
    EXPECT_EQ(f.streaks->At(0).centre.z, z);
    f.elements->Resume();
    f.Run(1);
    EXPECT_LT(f.streaks->At(0).centre.z, z);
    f.elements->Clear();
    EXPECT_EQ(f.streaks->Count(), 0);
    EXPECT_TRUE(f.streaks->field->quads.empty());
}

TEST(Scenery, StreaksPastTheCapacityAreDroppedNotGrown) {
    SceneryScene f;
    const int32_t capacity = Kiv::Application::Entities::Streaks::kCapacity;
    f.ballBody->velocity = {0.0f, -5000.0f, 0.0f};  // the most a frame adds
    // No frames run between the calls, so no streak ages out, and even one new streak per call
    // would fill the field.
    for (int frame = 0; frame < capacity; ++frame) f.environment->UpdateParticles();
    EXPECT_EQ(f.streaks->Count(), capacity);
    // A vector pushed past its capacity reallocates to a larger one, so an unchanged capacity
    // shows that the surplus was dropped.
    EXPECT_EQ(f.streaks->field->quads.capacity(), static_cast<std::size_t>(capacity));
}

TEST(Scenery, BoostTurnsSomeStreaksYellow) {
    SceneryScene f;
    f.environment->ballBoost = [] { return true; };
    f.ballBody->velocity = {0.0f, -500.0f, 0.0f};
    int yellow = 0, white = 0;
    for (int frame = 0; frame < 20; ++frame) {
        f.environment->UpdateParticles();
        f.Run(1);
    }
    // Blue alone tells the colours apart: 0 for yellow, 1 for white.
    for (int i = 0; i < f.streaks->Count(); ++i) (f.streaks->At(i).color.b == 0.0f ? yellow : white) += 1;
    EXPECT_GT(yellow, 0);
    EXPECT_GT(white, yellow);
}

TEST(Scenery, SnowPlaysAndStopsOnce) {
    Environment environment;
    Tests::UseShippedSchemes(environment);
    environment.StopSnow();  // no emitter configured: nothing happens
    environment.PlaySnow();
    // Without an emitter the flag has to stay false; otherwise the first PlaySnow after one is
    // attached would be taken for a repeat.
    EXPECT_FALSE(environment.hasSnowPlay);

    std::vector<bool> calls;
    environment.snowParticle = [&calls](bool play) { calls.push_back(play); };
    environment.PlaySnow();
    environment.PlaySnow();
    environment.StopSnow();
    environment.StopSnow();
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(environment.hasSnowPlay);
}
