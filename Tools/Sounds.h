#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tools {

constexpr int kSampleRate = 22050;

struct NamedSound {
    std::string name;
    /// Mono samples at kSampleRate, -1..1.
    std::vector<float> samples;
};

/// The synthesised effects ("Sounds/...") and the two seamless music loops ("Music/...").
std::vector<NamedSound> Sounds();

/// Writes 16-bit PCM mono; false (with a message) when the file cannot be written.
bool SaveWav(const std::string& path, const std::vector<float>& samples);

}  // namespace Tools
