/*
 * Builds audio data in memory so that tests need no sound files: a decoded sine clip ready to
 * play, and the bytes of a WAV file for a reader to parse.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace AudioTest {

/// A mono sine clip of `seconds` at `frequency` Hz and full scale.
inline Engine::AudioClip Sine(const std::string& name, double seconds, double frequency, int32_t rate = 44100) {
    Engine::AudioClip clip;
    clip.name = name;
    clip.sampleRate = rate;
    // Half a second at 44100 Hz gives 22050 samples; a fraction of a sample is cut off.
    clip.samples.resize(static_cast<std::size_t>(seconds * rate));
    // The peak of 30000 stays below the int16_t limit of 32767, so rounding cannot overflow.
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<int16_t>(std::lround(30000.0 * std::sin(2.0 * 3.141592653589793 * frequency * static_cast<double>(i) / rate)));
    return clip;
}

/// A RIFF/WAVE image with the given format fields and `dataBytes` bytes of silence.
inline std::vector<uint8_t> Wav(uint16_t tag, uint16_t channels, uint16_t bits, uint32_t dataBytes, uint32_t rate = 22050) {
    std::vector<uint8_t> out;
    // Writes the lowest byte first, as RIFF requires, whatever the byte order of the machine.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)); out.push_back(static_cast<uint8_t>(v >> 8)); };
    auto text = [&](const char* s) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i])); };
    text("RIFF");
    // The size leaves out the first 8 bytes: 4 for WAVE, 8 + 16 for the format chunk and 8 for the
    // data header make 36.
    put32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    put32(16);
    put16(tag);
    put16(channels);
    put32(rate);
    // Bytes per second: 22050 Hz, 2 channels and 16 bits give 88200.
    put32(rate * channels * bits / 8);
    put16(static_cast<uint16_t>(channels * bits / 8));
    put16(bits);
    text("data");
    put32(dataBytes);
    out.resize(out.size() + dataBytes, 0);
    return out;
}

}  // namespace AudioTest
