#pragma once

#include <cstdint>
#include <vector>

#include "Tools/Synth.h"

namespace Tools {

/// A mixing buffer of a fixed length that repeats: whatever rings past its end wraps round to
/// its start, so the finished buffer loops without a seam.
class LoopMix {
public:
    explicit LoopMix(double seconds);

    /// The shape of one note: a linear attack, an exponential decay (per second) and a linear
    /// release to silence over the last `release` seconds of its length.
    struct Envelope {
        double attack = 0.005;
        double decay = 0.0;
        double release = 0.05;
    };

    /// Adds a note from `start` for `length` seconds, its pitch sliding from `from` to `to` Hz.
    void Note(double start, double length, double from, double to, Wave wave, float level, const Envelope& envelope);
    /// A one-pole low-pass at `cutoff` Hz over the whole loop, run once round first so the
    /// filter enters the loop in the state it leaves it.
    void LowPass(double cutoff);
    /// Scales the loop so its loudest sample is `peak`.
    void Normalise(float peak);

    const std::vector<float>& Samples() const { return samples; }
    double Seconds() const;

private:
    std::vector<float> samples;
    uint32_t noise = 0x2545F491u;
};

}  // namespace Tools
