#include "Tools/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>

#include "Tools/Shapes.h"

namespace Tools {

namespace {

enum class Wave { SINE, SQUARE, TRIANGLE, NOISE };

float Oscillator(Wave wave, double phase, uint32_t& noise) {
    const double f = phase - std::floor(phase);
    switch (wave) {
        case Wave::SINE: return static_cast<float>(std::sin(f * 2.0 * kPi));
        case Wave::SQUARE: return f < 0.5 ? 0.6f : -0.6f;
        case Wave::TRIANGLE: return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
        case Wave::NOISE:
            noise = noise * 1664525u + 1013904223u;
            return static_cast<float>(noise >> 8) / static_cast<float>(1 << 23) - 1.0f;
    }
    return 0.0f;
}

double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

/// Adds a tone into `out` from `start` (seconds): frequency sliding from `from` to `to` Hz,
/// a 4 ms attack and an exponential decay to silence by its end.
void Tone(std::vector<float>& out, double start, double length, double from, double to, Wave wave, float level,
          float decay = 4.0f) {
    uint32_t noise = 12345u;
    const int first = static_cast<int>(start * kSampleRate);
    const int count = static_cast<int>(length * kSampleRate);
    if (static_cast<int>(out.size()) < first + count) out.resize(static_cast<std::size_t>(first + count), 0.0f);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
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

std::vector<float> Arpeggio(std::initializer_list<int> notes, double step, Wave wave, float level) {
    std::vector<float> out;
    double at = 0.0;
    for (int note : notes) {
        Tone(out, at, step * 2.5, NoteFrequency(note), NoteFrequency(note), wave, level, 5.0f);
        at += step;
    }
    return out;
}

/// A loop of `bars` bars of four beats: melody notes (0 = rest) one per half beat and a bass
/// note per beat. Its length is exactly the beats' length and every note ends inside it, so
/// the loop repeats without a seam.
std::vector<float> Loop(double bpm, const std::vector<int>& melody, const std::vector<int>& bass, Wave lead) {
    const double beat = 60.0 / bpm;
    const std::size_t total = static_cast<std::size_t>(std::llround(beat * static_cast<double>(bass.size()) * kSampleRate));
    std::vector<float> out(total, 0.0f);
    for (std::size_t i = 0; i < melody.size(); ++i)
        if (melody[i] != 0)
            Tone(out, static_cast<double>(i) * beat * 0.5, beat * 0.48, NoteFrequency(melody[i]), NoteFrequency(melody[i]), lead, 0.22f, 2.5f);
    for (std::size_t i = 0; i < bass.size(); ++i) {
        Tone(out, static_cast<double>(i) * beat, beat * 0.9, NoteFrequency(bass[i]), NoteFrequency(bass[i]), Wave::TRIANGLE, 0.3f, 2.0f);
        // A soft hi-hat on the off-beat.
        Tone(out, (static_cast<double>(i) + 0.5) * beat, 0.04, 1.0, 1.0, Wave::NOISE, 0.06f, 8.0f);
    }
    out.resize(total);
    return out;
}

}  // namespace

std::vector<NamedSound> Sounds() {
    std::vector<NamedSound> sounds;
    auto add = [&](const char* name, std::vector<float> samples) { sounds.push_back(NamedSound{name, std::move(samples)}); };
    add("Sounds/click", Effect({{0, 0.05, 1500, 1200, Wave::SINE, 0.7f, 6.0f}}));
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

    // Menu: a relaxed tune in C major over C, A minor, F, G.
    add("Music/menu", Loop(100,
                           {72, 0, 76, 79, 76, 0, 74, 72, 69, 0, 72, 76, 74, 0, 72, 69, 65, 0, 69, 72, 74, 72, 69, 0, 67, 0, 71, 74, 72, 0, 0, 0},
                           {48, 48, 55, 48, 45, 45, 52, 45, 41, 41, 48, 41, 43, 43, 50, 43}, Wave::TRIANGLE));
    // Game: faster and brighter, in A minor.
    add("Music/game", Loop(132,
                           {69, 72, 76, 72, 69, 72, 76, 81, 77, 76, 74, 72, 74, 76, 72, 69, 67, 71, 74, 71, 67, 71, 74, 79, 76, 74, 72, 71, 69, 0, 69, 0},
                           {45, 57, 45, 57, 41, 53, 41, 53, 43, 55, 43, 55, 40, 52, 45, 57}, Wave::SQUARE));
    return sounds;
}

bool SaveWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream file(path, std::ios::binary);
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) file.put(static_cast<char>(v >> (8 * i) & 0xFF)); };
    auto put16 = [&](uint16_t v) { file.put(static_cast<char>(v & 0xFF)); file.put(static_cast<char>(v >> 8)); };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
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
    for (float sample : samples) put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f))));
    if (!file) {
        std::fprintf(stderr, "stairfall_assets: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace Tools
