#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace Engine::WavFile {

/// Reads a RIFF/WAVE image of 16-bit PCM, mono or stereo (plain or extensible format tag) into
/// `clip` (name untouched). On failure returns false and says why in `error`.
bool Parse(const uint8_t* data, std::size_t size, AudioClip& clip, std::string& error);

}  // namespace Engine::WavFile
