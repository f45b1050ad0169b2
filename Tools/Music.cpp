#include "Tools/Music.h"

#include <array>

#include "Tools/LoopMix.h"

namespace Tools {

namespace {

struct Chord {
    int bass;
    std::array<int, 3> tones;
};

// Loudest sample of each loop; the effects peak near 0.9.
constexpr float kMenuPeak = 0.2f;
constexpr float kGamePeak = 0.26f;

/// Eight bars at 80 beats a minute (24 s): a soft pad, a slow arpeggio, a round bass and a few
/// bell notes, in C major; the last bar leads back into the first.
std::vector<float> MenuLoop() {
    constexpr double beat = 60.0 / 80.0;
    constexpr double bar = beat * 4.0;
    const Chord chords[] = {{36, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {59, 62, 67}},
                            {36, {60, 64, 67}}, {40, {59, 64, 67}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}};
    LoopMix mix(bar * 8.0);
    const LoopMix::Envelope pad{0.6, 0.0, 0.8};
    const LoopMix::Envelope pluck{0.004, 3.0, 0.2};
    const LoopMix::Envelope bass{0.01, 1.0, 0.3};
    // Chord tone per eighth note, 3 standing for the root an octave up.
    constexpr int arpeggio[] = {0, 1, 2, 3, 2, 1, 3, 1};
    for (int b = 0; b < 8; ++b) {
        const Chord& chord = chords[b];
        const double at = b * bar;
        for (int tone : chord.tones) {
            mix.Note(at, bar + 0.3, NoteFrequency(tone), NoteFrequency(tone), Wave::SINE, 0.05f, pad);
            mix.Note(at, bar + 0.3, NoteFrequency(tone) * 1.003, NoteFrequency(tone) * 1.003, Wave::TRIANGLE, 0.025f, pad);
        }
        for (int i = 0; i < 8; ++i) {
            const int tone = arpeggio[i] == 3 ? chord.tones[0] + 12 : chord.tones[static_cast<std::size_t>(arpeggio[i])];
            mix.Note(at + i * beat * 0.5, 0.7, NoteFrequency(tone + 12), NoteFrequency(tone + 12), Wave::TRIANGLE, 0.06f,
                     pluck);
        }
        mix.Note(at, beat * 1.9, NoteFrequency(chord.bass), NoteFrequency(chord.bass), Wave::SINE, 0.22f, bass);
        mix.Note(at + beat * 2.0, beat * 1.9, NoteFrequency(chord.bass + 7), NoteFrequency(chord.bass + 7), Wave::SINE,
                 0.16f, bass);
    }
    // Bells: (beat, note), one phrase over the eight bars.
    constexpr int bells[][2] = {{0, 76}, {2, 79}, {4, 72}, {6, 76}, {8, 77}, {10, 76}, {12, 74}, {14, 71},
                                {16, 76}, {18, 79}, {20, 83}, {22, 79}, {24, 77}, {26, 72}, {28, 74}, {30, 71}};
    for (const auto& bell : bells)
        mix.Note(bell[0] * beat, 2.2, NoteFrequency(bell[1]), NoteFrequency(bell[1]), Wave::SINE, 0.09f, {0.003, 2.0, 0.3});
    mix.LowPass(3500.0);
    mix.Normalise(kMenuPeak);
    return mix.Samples();
}

void Drums(LoopMix& mix, double at, int beatInBar) {
    mix.Note(at, 0.22, 140.0, 45.0, Wave::SINE, 0.55f, {0.002, 10.0, 0.03});
    if (beatInBar % 2 == 1) {
        mix.Note(at, 0.16, 1.0, 1.0, Wave::NOISE, 0.16f, {0.001, 18.0, 0.03});
        mix.Note(at, 0.1, 190.0, 160.0, Wave::TRIANGLE, 0.12f, {0.001, 20.0, 0.02});
    }
    mix.Note(at + 0.5 * (60.0 / 128.0), 0.04, 1.0, 1.0, Wave::NOISE, 0.07f, {0.001, 50.0, 0.01});
}

/// Sixteen bars at 128 beats a minute (30 s) in A minor: four-on-the-floor drums, a pulsing
/// bass, chord stabs and a lead that answers itself in the second half.
std::vector<float> GameLoop() {
    constexpr double beat = 60.0 / 128.0;
    constexpr double bar = beat * 4.0;
    const Chord am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, c{48, {55, 60, 64}}, g{43, {55, 59, 62}},
        em{40, {55, 59, 64}}, e{40, {56, 59, 64}};
    const Chord chords[] = {am, f, c, g, am, f, c, g, f, g, em, am, f, g, e, e};
    // Chord tone per eighth note (3: the root an octave up; -1: a rest), plain then busier.
    constexpr int calm[] = {0, -1, 1, 2, -1, 1, 0, -1};
    constexpr int busy[] = {2, 1, 0, 1, 2, 3, 2, -1};
    LoopMix mix(bar * 16.0);
    const LoopMix::Envelope stab{0.01, 1.5, 0.1};
    const LoopMix::Envelope pulse{0.003, 4.0, 0.04};
    const LoopMix::Envelope lead{0.004, 2.5, 0.05};
    for (int b = 0; b < 16; ++b) {
        const Chord& chord = chords[b];
        const double at = b * bar;
        for (int i = 0; i < 4; ++i) Drums(mix, at + i * beat, i);
        for (int i = 0; i < 8; ++i) {
            const int note = chord.bass + (i % 4 == 2 ? 12 : 0);
            mix.Note(at + i * beat * 0.5, beat * 0.45, NoteFrequency(note), NoteFrequency(note), Wave::TRIANGLE, 0.22f, pulse);
        }
        for (int tone : chord.tones)
            mix.Note(at, beat * 1.8, NoteFrequency(tone), NoteFrequency(tone), Wave::TRIANGLE, 0.05f, stab);
        const int* pattern = (b / 4) % 2 == 0 ? calm : busy;
        for (int i = 0; i < 8; ++i) {
            if (pattern[i] < 0) continue;
            const int tone = pattern[i] == 3 ? chord.tones[0] + 24 : chord.tones[static_cast<std::size_t>(pattern[i])] + 12;
            mix.Note(at + i * beat * 0.5, beat * 0.48, NoteFrequency(tone), NoteFrequency(tone), Wave::SQUARE, 0.07f, lead);
        }
    }
    mix.LowPass(6000.0);
    mix.Normalise(kGamePeak);
    return mix.Samples();
}

}  // namespace

std::vector<NamedSound> MusicLoops() {
    return {NamedSound{"Music/menu", MenuLoop()}, NamedSound{"Music/game", GameLoop()}};
}

}  // namespace Tools
