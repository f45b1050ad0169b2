#pragma once

#include <cmath>
#include <cstdint>

#include "Tools/Shapes.h"

namespace Tools {

enum class Wave { SINE, SQUARE, TRIANGLE, NOISE };

/// One sample of `wave` at `phase` (in cycles); NOISE ignores the phase and steps `noise`.
inline float Oscillator(Wave wave, double phase, uint32_t& noise) {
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

/// Equal temperament, A4 (MIDI 69) at 440 Hz.
inline double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace Tools
