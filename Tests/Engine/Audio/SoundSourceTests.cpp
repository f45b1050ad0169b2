/*
 * Checks the timing and the play history of the null audio device, which makes no sound but keeps
 * track of how long each clip has played. Tests set up a source, call Play and then step the
 * device frame by frame; the device starts the clip, counts its time and marks the source as
 * stopped at the end. Half a second of clip is 30 frames, the figure behind the counts below.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Backends/Null/NullAudioDevice.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Engine/Audio/AudioTestClips.h"

namespace {

using namespace Engine;

// Half a second of tone on a source, played through the null device at 60 frames a second.
class NullAudio : public ::testing::Test {
protected:
    void SetUp() override {
        source = scene.CreateObject("speaker")->Add<SoundSource>();
        source->clip = &clip;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) device.Update(scene, 1.0f / 60.0f);
    }

    AudioClip clip = AudioTest::Sine("beep", 0.5, 440.0);
    Scene scene;
    SoundSource* source = nullptr;
    NullAudioDevice device;
};

TEST_F(NullAudio, RecordsEveryStartInOrder) {
    auto* other = scene.CreateObject("other")->Add<SoundSource>();
    AudioClip boop = AudioTest::Sine("boop", 0.1, 220.0);
    other->clip = &boop;
    source->Play();
    Frames(1);
    other->Play();
    source->Play();  // played again: restarts and counts again
    Frames(1);
    ASSERT_EQ(device.PlayedCount(), 3);
    EXPECT_EQ(device.Played(0).name, "beep");
    EXPECT_EQ(device.Played(1).name, "beep");  // sources are synced in the order they were added
    EXPECT_EQ(device.Played(2).name, "boop");
    device.ClearPlayed();
    EXPECT_EQ(device.PlayedCount(), 0);
}

// The update that starts a clip adds no time to it. At pitch 1 the clip is therefore still playing
// after 30 updates, with 29 frames counted, and the 31st ends it. Pitch 2 halves the 30 frames to
// 15, and pitch 0.5 doubles them to 60.
TEST_F(NullAudio, AClipEndsAfterItsLengthDividedByThePitch) {
    struct Case {
        float pitch;
        int framesPlaying;
    } cases[] = {{1.0f, 30}, {2.0f, 15}, {0.5f, 60}};
    for (const Case& c : cases) {
        source->pitch = c.pitch;
        source->Play();
        Frames(1);  // the start
        Frames(c.framesPlaying - 1);
        EXPECT_TRUE(source->IsPlaying()) << c.pitch;
        Frames(1);
        EXPECT_FALSE(source->IsPlaying()) << c.pitch;
    }
}

TEST_F(NullAudio, PauseHoldsThePlaceAndLoopsNeverEnd) {
    source->Play();
    Frames(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    Frames(100);  // paused time does not count
    source->UnPause();
    // The first 10 updates counted 9 frames, so 19 more make 28 of 30 and the clip still plays.
    // The next 2 reach 30 and end it.
    Frames(19);
    EXPECT_TRUE(source->IsPlaying());
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Frames(200);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    source->UnPause();  // nothing to resume after a stop
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudio, WithoutAClipNothingPlays) {
    source->clip = nullptr;
    source->Play();
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(device.PlayedCount(), 0);
}

// Starts five more clips than the history can hold, with an update after each Play so that the
// device sees every start. The count must stop at the limit.
TEST_F(NullAudio, TheHistoryKeepsTheLatestStarts) {
    for (int i = 0; i < AudioDevice::kHistory + 5; ++i) {
        source->Play();
        Frames(1);
    }
    EXPECT_EQ(device.PlayedCount(), AudioDevice::kHistory);
}

}  // namespace
