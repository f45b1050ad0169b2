/*
 * Renders real OpenAL output into memory and measures it, so that volume, pitch and pausing are
 * judged by the sound itself. A test changes the source, then Listen hands the changes to the
 * device, renders samples and returns loudness and sign changes. Loudness shows volume and
 * silence, and sign changes show pitch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Backends/OpenAL/OpenAlAudioDevice.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Engine/Audio/AudioTestClips.h"

namespace {

using namespace Engine;

constexpr int32_t kRate = 44100;

struct Heard {
    double rms = 0.0;
    int crossings = 0;  // sign changes of the left channel
};

// Plays through OpenAL's loopback device, which mixes only when asked: no sound card needed.
class OpenAlLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        device = OpenAlAudioDevice::OpenLoopback(kRate);
        // Skipping here also keeps the test body from running, which would use the null source.
        if (device == nullptr) GTEST_SKIP() << "OpenAL has no loopback device here";
        source = scene.CreateObject("speaker")->Add<SoundSource>();
        source->clip = &clip;
        source->loop = true;
    }

    Heard Listen(double seconds) {
        device->Update(scene, 0.0f);
        // The mixer takes changed properties at its next update and ramps gains in: let 50 ms
        // go by unheard first.
        std::vector<int16_t> samples(static_cast<std::size_t>(kRate / 20) * 2);
        device->RenderSamples(samples.data(), static_cast<int32_t>(samples.size() / 2));
        // Left and right samples alternate, so half a second takes 22050 frames and 44100 values.
        samples.assign(static_cast<std::size_t>(seconds * kRate) * 2, 0);
        device->RenderSamples(samples.data(), static_cast<int32_t>(samples.size() / 2));
        Heard heard;
        double sum = 0.0;
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            sum += static_cast<double>(samples[i]) * samples[i];
            // Compares with the left sample one frame back, two values earlier; the first frame
            // has none.
            if (i >= 2 && (samples[i] >= 0) != (samples[i - 2] >= 0)) ++heard.crossings;
        }
        // Only left samples were summed, so the mean divides by frames, not by values.
        heard.rms = std::sqrt(sum / static_cast<double>(samples.size() / 2));
        return heard;
    }

    // One second holds 441 whole cycles of 100 samples each, so the loop joins without a jump that
    // would add sign changes.
    AudioClip clip = AudioTest::Sine("tone", 1.0, 441.0, kRate);
    std::unique_ptr<OpenAlAudioDevice> device;
    Scene scene;
    SoundSource* source = nullptr;
};

TEST_F(OpenAlLoopback, APlayedClipIsHeardAtItsPitchAndVolume) {
    source->Play();
    const Heard full = Listen(0.5);
    // 441 Hz over 0.5 s: two sign changes a cycle.
    EXPECT_NEAR(full.crossings, 441, 8);
    EXPECT_GT(full.rms, 3000.0);

    // Half the volume halves the amplitude and with it the RMS, so the ratio is checked and not an
    // absolute level.
    source->volume = 0.5f;
    const Heard half = Listen(0.5);
    EXPECT_NEAR(half.rms / full.rms, 0.5, 0.05);

    source->volume = 1.0f;
    source->pitch = 2.0f;
    const Heard octave = Listen(0.5);
    EXPECT_NEAR(octave.crossings, 882, 16);
}

TEST_F(OpenAlLoopback, PausedStoppedAndMutedSourcesAreSilent) {
    source->Play();
    Listen(0.1);
    source->Pause();
    EXPECT_LT(Listen(0.2).rms, 50.0);
    source->UnPause();
    EXPECT_GT(Listen(0.2).rms, 3000.0);
    source->mute = true;
    EXPECT_LT(Listen(0.2).rms, 50.0);
    source->mute = false;
    source->Stop();
    EXPECT_LT(Listen(0.2).rms, 50.0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(OpenAlLoopback, AClipThatEndsStopsPlaying) {
    AudioClip blip = AudioTest::Sine("blip", 0.05, 441.0, kRate);
    source->clip = &blip;
    source->loop = false;
    source->Play();
    Listen(0.2);
    // Listen updates the device before it renders, so a second update is needed for the source to
    // learn that the clip ran out.
    device->Update(scene, 0.0f);
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(device->PlayedCount(), 1);
    EXPECT_EQ(device->Played(0).name, "blip");
}

}  // namespace
