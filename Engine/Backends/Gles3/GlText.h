#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "Engine/Render/UIText.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

/// Text as textures, one per drawing part: a part's texture is rendered again only when its
/// text, size, weight, wrap width or alignment changed, so steady frames render no text.
/// White on transparent (draws tint it). Fonts: DejaVu Sans and DejaVu Sans Bold at their
/// fixed Debian paths, so every machine draws the same pixels; fontconfig finds a
/// replacement when they are missing.
class GlText {
public:
    struct Rendered {
        GLuint texture = 0;
        int32_t width = 0;
        int32_t height = 0;
    };

    GlText();
    ~GlText();
    GlText(const GlText&) = delete;
    GlText& operator=(const GlText&) = delete;

    /// The texture of `text` for the part `owner`, `pixelSize` pixels high per line, wrapped at
    /// `wrapWidth` pixels (0: only at line breaks) between words only: a text too big for
    /// `wrapWidth` by `maxHeight` (0: any height) is drawn smaller first. Empty text or no
    /// font: texture 0.
    const Rendered& Get(const void* owner, const std::string& text, int32_t pixelSize, bool bold, int32_t wrapWidth,
                        TextAlignment alignment, int32_t maxHeight = 0);

    bool HasFont() const { return regular != nullptr; }

private:
    struct Entry {
        std::string text;
        int32_t pixelSize = 0;
        bool bold = false;
        int32_t wrapWidth = 0;
        int32_t maxHeight = 0;
        TextAlignment alignment = TextAlignment::CENTER;
        Rendered rendered;
    };
    void Render(Entry& entry);

    TTF_Font* regular = nullptr;
    TTF_Font* boldFont = nullptr;
    std::unordered_map<const void*, Entry> entries;
    std::vector<uint8_t> scratch;
};

}  // namespace Engine
