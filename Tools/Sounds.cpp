/*
 * Synthesises short sound effects as float samples in memory and writes sample buffers out as WAV
 * files. Each effect is a sum of enveloped oscillator tones: Effect places them at explicit times,
 * Arpeggio at a regular step, and both mix through Tone into one growing buffer. Sounds gathers
 * the named results and appends the music loops. Levels are not limited while mixing; values
 * beyond -1..1 are clipped only when SaveWav converts them.
 */
#include "Tools/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>

#include "Tools/Music.h"
#include "Tools/Synth.h"

namespace Tools {

namespace {

/// Adds a tone into `out` from `start` (seconds): frequency sliding from `from` to `to` Hz,
/// a 4 ms attack and an exponential decay to silence by its end.
void Tone(std::vector<float>& out, double start, double length, double from, double to, Wave wave, float level,
          float decay = 4.0f) {
    // The fixed seed restarts the noise for each tone, so repeated runs produce identical samples.
    uint32_t noise = 12345u;
    const int first = static_cast<int>(start * kSampleRate);
    const int count = static_cast<int>(length * kSampleRate);
    // Only ever grows the buffer, so a shorter tone added later cannot cut off an earlier one;
    // gaps are filled with silence.
    if (static_cast<int>(out.size()) < first + count) out.resize(static_cast<std::size_t>(first + count), 0.0f);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        // Summing per-sample steps keeps the phase continuous while the pitch slides. Multiplying
        // the current frequency by elapsed time would overshoot: 180 to 900 Hz over 0.35 s should
        // total about 540 * 0.35 = 189 cycles, not 900 * 0.35 = 315.
        phase += (from + (to - from) * t) / kSampleRate;
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * kSampleRate));
        // Fade the last 5 ms fully to zero so loops and cut-offs never click.
        const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.005f * kSampleRate));
        const float envelope = attack * tail * std::exp(-decay * static_cast<float>(t));
        out[static_cast<std::size_t>(first + i)] += level * envelope * Oscillator(wave, phase, noise);
    }
}

struct ToneSpec {
    double start, length, from, to;
    Wave wave;
    float level, decay;
};

// The tones mixed together.
std::vector<float> Effect(std::initializer_list<ToneSpec> tones) {
    std::vector<float> out;
    for (const ToneSpec& t : tones) Tone(out, t.start, t.length, t.from, t.to, t.wave, t.level, t.decay);
    return out;
}

// Each note rings for 2.5 steps, so up to three overlap and their levels add. Four notes at 0.14 s
// last 3 * 0.14 + 0.35 = 0.77 s.
std::vector<float> Arpeggio(std::initializer_list<int> notes, double step, Wave wave, float level) {
    std::vector<float> out;
    double at = 0.0;
    for (int note : notes) {
        Tone(out, at, step * 2.5, NoteFrequency(note), NoteFrequency(note), wave, level, 5.0f);
        at += step;
    }
    return out;
}

}  // namespace

std::vector<NamedSound> Sounds() {
    std::vector<NamedSound> sounds;
    auto add = [&](const char* name, std::vector<float> samples) { sounds.push_back(NamedSound{name, std::move(samples)}); };
    add("Sounds/click", Effect({{0, 0.05, 1500, 1200, Wave::SINE, 0.7f, 6.0f}}));
    // The 1 Hz pitches are placeholders, as NOISE ignores the phase.
    add("Sounds/plate", Effect({{0, 0.14, 220, 90, Wave::SINE, 0.9f, 5.0f}, {0, 0.03, 1, 1, Wave::NOISE, 0.15f, 6.0f}}));
    add("Sounds/coin",
        Effect({{0, 0.07, 988, 988, Wave::SQUARE, 0.35f, 1.0f}, {0.07, 0.25, 1319, 1319, Wave::SQUARE, 0.35f, 4.0f}}));
    add("Sounds/trampoline", Effect({{0, 0.35, 180, 900, Wave::TRIANGLE, 0.6f, 2.0f}}));
    add("Sounds/boost", Effect({{0, 0.45, 1, 1, Wave::NOISE, 0.25f, 3.0f}, {0, 0.45, 300, 1200, Wave::SQUARE, 0.18f, 2.5f}}));
    add("Sounds/lose", Arpeggio({67, 63, 60, 55}, 0.14, Wave::SQUARE, 0.3f));
    add("Sounds/win", Arpeggio({60, 64, 67, 72, 76, 79}, 0.09, Wave::SQUARE, 0.28f));
    add("Sounds/unlock", Arpeggio({72, 79, 84, 88, 91}, 0.06, Wave::TRIANGLE, 0.45f));
    add("Sounds/tick", Effect({{0, 0.015, 3000, 2500, Wave::SQUARE, 0.4f, 8.0f}}));
    add("Sounds/notification",
        Effect({{0, 0.3, 880, 880, Wave::SINE, 0.45f, 4.0f}, {0.12, 0.45, 1320, 1320, Wave::SINE, 0.4f, 4.0f}}));

    for (NamedSound& loop : MusicLoops()) sounds.push_back(std::move(loop));
    return sounds;
}

bool SaveWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream file(path, std::ios::binary);
    // Shifting out the lowest byte first gives WAV's little-endian order whatever the host's byte
    // order.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) file.put(static_cast<char>(v >> (8 * i) & 0xFF)); };
    auto put16 = [&](uint16_t v) { file.put(static_cast<char>(v & 0xFF)); file.put(static_cast<char>(v >> 8)); };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size excludes its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    put32(36 + dataBytes);
    file.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    file.write("data", 4);
    put32(dataBytes);
    // Clamping first keeps the value within int16_t; -1.0 becomes -32767, stored as bytes 01 80.
    for (float sample : samples) put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f))));
    // Stream errors persist, so a failed open is still visible here after the skipped writes.
    if (!file) {
        std::fprintf(stderr, "stairfall_assets: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace Tools
