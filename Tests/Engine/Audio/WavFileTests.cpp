/*
 * Feeds WAV bytes built in memory to the parser and checks both outcomes: a filled clip for 16-bit
 * PCM in mono or stereo, and a refusal whose error text names the cause. No audio file or device
 * is involved.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/WavFile.h"
#include "Tests/Engine/Audio/AudioTestClips.h"

namespace {

TEST(WavFile, ReadsSixteenBitPcmMonoAndStereo) {
    struct Case {
        uint16_t channels;
        uint32_t bytes;
        int32_t frames;
    } cases[] = {{1, 2000, 1000}, {2, 4000, 1000}, {2, 4002, 1000}};  // a stray half frame is dropped
    for (const Case& c : cases) {
        const auto bytes = AudioTest::Wav(1, c.channels, 16, c.bytes);
        Engine::AudioClip clip;
        std::string error;
        ASSERT_TRUE(Engine::WavFile::Parse(bytes.data(), bytes.size(), clip, error)) << error;
        EXPECT_EQ(clip.channels, c.channels);
        EXPECT_EQ(clip.sampleRate, 22050);
        EXPECT_EQ(clip.FrameCount(), c.frames);
    }
}

TEST(WavFile, RefusesWhatItCannotPlayWithAReason) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {AudioTest::Wav(1, 1, 8, 100), "16-bit"},
        {AudioTest::Wav(3, 1, 16, 100), "16-bit PCM"},  // floating point
        {AudioTest::Wav(1, 6, 16, 120), "mono and stereo"},
        {{'R', 'I', 'F', 'F'}, "RIFF"},
    };
    auto truncated = AudioTest::Wav(1, 1, 16, 100);
    // Cutting the tail after the clip is built leaves its header describing 100 bytes of samples
    // when only 90 remain.
    truncated.resize(truncated.size() - 10);
    const std::vector<uint8_t> cut = truncated;
    for (const Case& c : cases) {
        Engine::AudioClip clip;
        std::string error;
        EXPECT_FALSE(Engine::WavFile::Parse(c.bytes.data(), c.bytes.size(), clip, error));
        // Only a fragment is looked for, so the rest of the message may be reworded freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    Engine::AudioClip clip;
    std::string error;
    EXPECT_FALSE(Engine::WavFile::Parse(cut.data(), cut.size(), clip, error));
    EXPECT_NE(error.find("past the end"), std::string::npos) << error;
}

}  // namespace
