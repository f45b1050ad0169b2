/*
 * Turns an in-memory WAVE image into clip samples by walking its chunks in file order. The format
 * chunk is checked and its channel count and rate are held until the data chunk arrives, so the
 * format has to come first. The first data chunk ends the walk, and chunks with other tags are
 * skipped. The clip is written only once every check has passed, so a failed parse leaves it as it
 * was.
 */
#include "Engine/Audio/WavFile.h"

#include <bit>
#include <cstring>

namespace Engine::WavFile {

namespace {

// Built byte by byte, so neither the host's byte order nor the pointer's alignment matters: 44 AC
// 00 00 gives 0xAC44, or 44100.
uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

bool Parse(const uint8_t* data, std::size_t size, AudioClip& clip, std::string& error) {
    // The size test comes first, since the comparisons read up to byte 12.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    uint16_t channels = 0;
    uint32_t rate = 0;
    std::size_t offset = 12;
    while (offset + 8 <= size) {
        const uint8_t* chunk = data + offset;
        const uint32_t length = Read32(chunk + 4);
        const std::size_t body = offset + 8;
        // The loop condition keeps body within size, so the subtraction cannot wrap, whereas body
        // + length could where size_t is 32 bits.
        if (length > size - body) {
            error = "chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) {
                error = "format chunk too short";
                return false;
            }
            uint16_t tag = Read16(data + body);
            channels = Read16(data + body + 2);
            rate = Read32(data + body + 4);
            const uint16_t bits = Read16(data + body + 14);
            // The extensible header names the real format in the first two bytes of its sub-format GUID.
            if (tag == kFormatExtensible && length >= 26) tag = Read16(data + body + 24);
            if (tag != kFormatPcm || bits != 16) {
                error = "only 16-bit PCM is supported";
                return false;
            }
            // Also keeps zero away from the remainder by channels below.
            if (channels != 1 && channels != 2) {
                error = "only mono and stereo are supported";
                return false;
            }
            if (rate == 0) {
                error = "sample rate is 0";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return false;
            }
            const std::size_t count = length / 2;
            clip.channels = channels;
            clip.sampleRate = static_cast<int32_t>(rate);
            // Drops an incomplete last frame: 11 bytes of stereo hold 5 whole samples, of which 4
            // are kept.
            clip.samples.resize(count - count % channels);
            // The file's little-endian samples are already the machine's on most hosts: the
            // megabytes of music are copied whole at start-up.
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(clip.samples.data(), data + body, clip.samples.size() * sizeof(int16_t));
            } else {
                for (std::size_t i = 0; i < clip.samples.size(); ++i)
                    clip.samples[i] = static_cast<int16_t>(Read16(data + body + 2 * i));
            }
            return true;
        }
        // A 5-byte chunk with its body at 44 puts the next header at 50.
        offset = body + length + (length & 1u);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

}  // namespace Engine::WavFile
