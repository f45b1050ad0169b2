#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A sound loaded from the resources by name ("Sounds/click"): 16-bit PCM, interleaved when stereo.
struct AudioClip {
    std::string name;
    int32_t channels = 1;
    int32_t sampleRate = 44100;
    /// Interleaved samples (frames x channels).
    std::vector<int16_t> samples;
    /// The audio device's own handle; 0 until uploaded.
    uint32_t deviceId = 0;

    int32_t FrameCount() const { return channels > 0 ? static_cast<int32_t>(samples.size()) / channels : 0; }
    /// Length in seconds at pitch 1.
    double Duration() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

}  // namespace Engine
