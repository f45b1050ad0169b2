/*
 * Renders notes into one ring of samples. Each note adds to what is already there; filtering and
 * scaling then rewrite the whole ring in place, so they belong after the last note, with scaling
 * last because the filter changes the peak.
 */
#include "Tools/LoopMix.h"

#include <algorithm>
#include <cmath>

#include "Tools/Sounds.h"

namespace Tools {

LoopMix::LoopMix(double seconds) : samples(static_cast<std::size_t>(std::llround(seconds * kSampleRate)), 0.0f) {}

double LoopMix::Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

void LoopMix::Note(double start, double length, double from, double to, Wave wave, float level,
                   const Envelope& envelope) {
    const auto total = static_cast<int64_t>(samples.size());
    const auto first = static_cast<int64_t>(std::llround(start * kSampleRate));
    const auto count = static_cast<int64_t>(std::llround(length * kSampleRate));
    double phase = 0.0;
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Summing the frequency step by step keeps the wave continuous while the pitch slides;
        // multiplying the current pitch by t would overshoot the sweep.
        phase += (from + (to - from) * (t / length)) / kSampleRate;
        const double attack = envelope.attack > 0.0 ? std::min(1.0, t / envelope.attack) : 1.0;
        const double release = std::min(1.0, (length - t) / envelope.release);
        const double gain = attack * release * std::exp(-envelope.decay * t);
        // The second modulo brings a negative index back into range: with 100 samples, -3 becomes
        // 97.
        const auto at = static_cast<std::size_t>(((first + i) % total + total) % total);
        samples[at] += static_cast<float>(level * gain) * Oscillator(wave, phase, noise);
    }
}

void LoopMix::LowPass(double cutoff) {
    const double k = 1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate);
    double state = 0.0;
    for (float sample : samples) state += k * (sample - state);
    for (float& sample : samples) {
        state += k * (sample - state);
        sample = static_cast<float>(state);
    }
}

void LoopMix::Normalise(float peak) {
    float loudest = 0.0f;
    for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    // A silent loop stays as it is, since the scale would divide by zero.
    if (loudest <= 0.0f) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace Tools
