#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "Engine/Backends/Gles3/TextInk.h"
#include "Engine/Backends/Gles3/TtfFonts.h"
#include "Engine/Render/UIText.h"

namespace Engine {

/// Text as textures, one per drawing part: a part's texture is rendered again (into a new
/// texture object) only when its text, size, weight, wrap width or alignment changed, so
/// steady frames render no text. White on transparent (draws tint it), in the fonts of
/// TtfFonts. Room for the texts of a whole UI is made when it opens, so drawing a text for the
/// first time allocates nothing in our code.
class GlText {
public:
    struct Rendered {
        GLuint texture = 0;
        int32_t width = 0;
        int32_t height = 0;
        /// Where the picture has ink; the rest is transparent margin.
        TextInk ink;
    };

    GlText();
    ~GlText();
    GlText(const GlText&) = delete;
    GlText& operator=(const GlText&) = delete;

    /// The texture of `text` for the part `owner`, `pixelSize` pixels high per line, wrapped at
    /// `wrapWidth` pixels (0: only at line breaks) between words only: a text too big for
    /// `wrapWidth` by `maxHeight` (0: any height) is drawn smaller first. Empty text or no
    /// font: texture 0. Parts are told apart by address alone: a part made where a destroyed one
    /// was takes over its entry, which its own text, size and layout then replace as any change
    /// does. The reference holds until the next call.
    const Rendered& Get(const void* owner, const std::string& text, int32_t pixelSize, bool bold, int32_t wrapWidth,
                        TextAlignment alignment, int32_t maxHeight = 0);

    bool HasFont() const { return fonts.HasFont(); }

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
    // Where a part's entry is, kept sorted by the part's address.
    struct Slot {
        const void* owner = nullptr;
        std::size_t entry = 0;
    };

    Entry& EntryOf(const void* owner);
    void Render(Entry& entry);

    TtfFonts fonts;
    // Made whole up front, each with room for a long text; `used` of them belong to parts.
    std::vector<Entry> entries;
    std::size_t used = 0;
    std::vector<Slot> slots;
    std::vector<uint8_t> scratch;
};

}  // namespace Engine
