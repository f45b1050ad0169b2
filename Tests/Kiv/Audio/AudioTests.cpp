/*
 * Checks the sound and music switches, the vibration throttle and the climbing pitch ladder
 * against a simulated store, clock and vibrator. Each test builds its own StoreFixture, sets
 * stored states where needed, calls the audio or vibration code and moves time on with Run, which
 * counts frames. The expected values fit about 60 frames a second. A stored 1 means off for sound
 * and music but on for vibration, which is why an empty store gives the defaults in the first
 * test.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/SoundSource.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Audio/State.h"
#include "Kiv/Platform/Vibration.h"
#include "Kiv/Vibration.h"
#include "Support/StoreFixture.h"

using Tests::StoreFixture;

namespace {

// Every source gets an object of its own, so a test can deactivate one without affecting others.
Engine::SoundSource* MakeSource(StoreFixture& f, const Engine::AudioClip* clip) {
    auto* source = f.scene.CreateObject("source")->Add<Engine::SoundSource>();
    source->clip = clip;
    return source;
}

}  // namespace

TEST(Audio, FreshInstallHasSoundAndMusicOnAndVibrationOff) {
    StoreFixture f;
    EXPECT_EQ(Kiv::Audio::Sound.GetState(), Kiv::Audio::AudioSwitch::State::ENABLE);
    EXPECT_EQ(Kiv::Audio::Music.GetState(), Kiv::Audio::AudioSwitch::State::ENABLE);
    EXPECT_EQ(Kiv::Vibration::GetState(), Kiv::Vibration::State::DISABLE);
    // Two seconds go by first, so the missing pulse is due to the switch and not to the one-second
    // throttle.
    f.Run(120);
    Kiv::Vibration::Vibrate(Kiv::Vibration::Style::HEAVY);
    EXPECT_EQ(f.vibrator.Count(), 0);
    EXPECT_EQ(Kiv::Vibration::ChangeState(), Kiv::Vibration::State::ENABLE);
    EXPECT_EQ(f.store.SavedEntries().size(), 1u);
    // No frame has run since the refused call, yet this one pulses: a call made while vibration is
    // off does not use up the throttle.
    Kiv::Vibration::Vibrate(Kiv::Vibration::Style::HEAVY);
    EXPECT_EQ(f.vibrator.Count(), 1);
}

TEST(Audio, SoundSwitchedOffPlaysAndFadesNothing) {
    StoreFixture f;
    f.store.SetInt("states.sound", 1);
    Engine::AudioClip clip;
    Engine::SoundSource* source = MakeSource(f, &clip);
    Kiv::Audio::Sound.Play(source, -1, -1);
    int callbacks = 0;
    Kiv::Audio::Sound.Fade(source, 0.1, 1, 0, [&](Engine::SoundSource*) { ++callbacks; }, true);
    // Half a second is well past the 0.1 second fade, so a callback that was merely delayed would
    // show up here.
    f.Run(30);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(callbacks, 0);
}

TEST(Audio, PlayKeepsWhatIsPassedAsMinusOne) {
    StoreFixture f;
    Engine::AudioClip clip;
    Engine::SoundSource* source = MakeSource(f, &clip);
    source->volume = 0.4f;
    // The arguments after the source are volume and pitch: -1 leaves the volume at 0.4, while 0.8
    // replaces the pitch.
    Kiv::Audio::Sound.Play(source, -1, 0.8);
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    EXPECT_FLOAT_EQ(source->pitch, 0.8f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(Audio, MusicFadeTweensTheVolumeThenCallsBack) {
    StoreFixture f;
    Engine::AudioClip clip;
    Engine::SoundSource* music = MakeSource(f, &clip);
    Engine::SoundSource* reported = nullptr;
    // Fades from 1.0 to 0.0 over one second and starts the source at once. The callback must wait
    // for the end, so it is still unset after 31 frames and set after 62.
    Kiv::Audio::Music.Fade(music, 1.0, 1.0, 0.0, [&](Engine::SoundSource* s) { reported = s; }, true);
    EXPECT_TRUE(music->IsPlaying());
    f.Run(31);
    EXPECT_NEAR(music->volume, 0.5f, 0.01f);  // InOutSine is half way at half time
    EXPECT_EQ(reported, nullptr);
    f.Run(31);
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    EXPECT_EQ(reported, music);
}

TEST(Audio, MusicSwitchPausesAndResumesEverySource) {
    StoreFixture f;
    Kiv::Audio::Music.UseScene(&f.scene);
    Engine::AudioClip clip;
    Engine::SoundSource* effect = MakeSource(f, &clip);
    // The source sits on an inactive object and is never handed to Music, which shows that the
    // switch reaches every source in the scene given to UseScene.
    effect->gameObject->SetActive(false);
    effect->Play();
    EXPECT_EQ(Kiv::Audio::Music.ChangeState(), Kiv::Audio::AudioSwitch::State::DISABLE);
    EXPECT_TRUE(effect->IsPaused());
    EXPECT_EQ(f.store.GetInt("states.music"), 1);
    EXPECT_EQ(Kiv::Audio::Music.ChangeState(), Kiv::Audio::AudioSwitch::State::ENABLE);
    EXPECT_TRUE(effect->IsPlaying());
    // Each change of state is saved at once, without a separate save call.
    EXPECT_FALSE(f.store.HasUnsavedChanges());
}

TEST(Vibration, AtMostOnePulsePerSecondOfUnscaledTime) {
    StoreFixture f;
    f.store.SetInt("states.vibration", 1);
    f.clock.SetTimeScale(0.0f);  // the throttle must not depend on scaled time
    // Frames are absolute. Frame 30 is too early for a first pulse and 72 is late enough. Frame
    // 120 is only 48 frames after that pulse and is refused; 150 is 78 after it and passes,
    // although only 30 after the refusal, so a refused call does not restart the wait.
    struct Case { int frameBefore; int expectedCount; } cases[] = {{0, 0}, {30, 0}, {72, 1}, {120, 1}, {150, 2}};
    for (const Case& c : cases) {
        // Run takes a number of frames, so the gap is passed, for example 72 - 30 = 42. The cases
        // must therefore be in rising order.
        f.Run(c.frameBefore - static_cast<int>(f.clock.FrameCount()));
        Kiv::Vibration::Vibrate(Kiv::Vibration::Style::LIGHT);
        EXPECT_EQ(f.vibrator.Count(), c.expectedCount) << "at frame " << c.frameBefore;
    }
}

TEST(AudioState, LadderClimbsAndFallsBackAfterItsPause) {
    StoreFixture f;
    Kiv::Audio::State ladder;
    ladder.pause = 0.5;
    ladder.Reset();
    const double expected[] = {1.00, 1.02, 1.04, 1.06};
    for (double pitch : expected) {
        // Update returns the current rung and then moves up: 1 + 0 * 0.02, then 1 + 1 * 0.02 and
        // so on. The 6 frames between calls, about 0.1 seconds, stay below the pause of 0.5.
        EXPECT_NEAR(ladder.Update(0.02), pitch, 1e-9);
        f.Run(6);
    }
    // With the 6 frames from the last pass this makes 42, about 0.7 seconds and longer than the
    // pause, so the ladder starts again at 1.00 and its index is 1 after that step.
    f.Run(36);
    EXPECT_NEAR(ladder.Update(0.02), 1.00, 1e-9);
    EXPECT_EQ(ladder.index, 1);
}

// The switch is worth showing only where a pulse would be felt (on a desktop: a rumbling
// controller is connected).
TEST(Vibration, SupportFollowsTheDevice) {
    // Declared before the fixture, so it is destroyed after it.
    struct Motorless : Engine::Vibrator {
        bool CanVibrate() const override { return false; }
    } motorless;
    StoreFixture f;
    EXPECT_TRUE(Kiv::Vibration::Support());
    Kiv::Platform::Vibration::Use(&motorless);
    EXPECT_FALSE(Kiv::Vibration::Support());
    // Puts the fixture's vibrator back, so that the platform layer does not keep a pointer to the
    // local object.
    Kiv::Platform::Vibration::Use(&f.vibrator);
}
