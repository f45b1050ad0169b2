#pragma once

#include <array>
#include <cstdint>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

/// The text fonts, DejaVu Sans and DejaVu Sans Bold at their fixed Debian paths (so every
/// machine draws the same pixels; fontconfig finds a replacement when one is missing), opened
/// once per pixel size. Each size keeps its own glyph cache: changing one font's size throws
/// its cached glyphs away, so a text drawn again (a score that counts up) would hint and read
/// every glyph anew. The font files are read into memory once, so opening another size reads
/// nothing from disk.
class TtfFonts {
public:
    static constexpr int32_t kSmallest = 4;
    static constexpr int32_t kLargest = 512;

    /// Reads the font files (fixed paths, fontconfig's match when one is missing); without
    /// either, HasFont() is false and At() gives null.
    TtfFonts();
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    bool HasFont() const { return !regular.file.empty(); }
    /// The font of that weight at `size` pixels (clamped to kSmallest..kLargest), opened on
    /// first use; null when there is no font. Bold falls back to regular when its file is missing.
    TTF_Font* At(bool bold, int32_t size);

private:
    static constexpr std::size_t kSizes = kLargest - kSmallest + 1;
    struct Face {
        std::string file;
        std::array<TTF_Font*, kSizes> sizes{};
    };

    Face regular;
    Face boldFace;
};

}  // namespace Engine
