/*
 * Keeps one entry per drawing part and renders its text with SDL_ttf when the request differs from
 * what the entry holds. Get finds the entry through EntryOf, compares, and hands a changed one to
 * Render, which picks a fitting size, draws the text to a surface, converts it and uploads it as a
 * texture. Entries are reused but not removed, and their last textures are deleted with this
 * object, which therefore needs the GL context still current.
 */
#include "Engine/Backends/Gles3/GlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "Engine/Backends/Gles3/GlTextures.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/TextFit.h"

namespace Engine {

namespace {

// A whole run shows about 50 texts and the longest translation is 75 bytes: room for several
// times both, so a new text or a longer one stores without allocating. Past that the table grows.
constexpr std::size_t kReservedEntries = 256;
constexpr std::size_t kReservedText = 128;

}  // namespace

GlText::GlText() : entries(kReservedEntries) {
    for (Entry& entry : entries) entry.text.reserve(kReservedText);
    slots.reserve(kReservedEntries);
}

GlText::~GlText() {
    for (Entry& entry : entries)
        if (entry.rendered.texture != 0) glDeleteTextures(1, &entry.rendered.texture);
}

const GlText::Rendered& GlText::Get(const void* owner, const std::string& text, int32_t pixelSize, bool bold,
                                    int32_t wrapWidth, TextAlignment alignment, int32_t maxHeight) {
    Entry& entry = EntryOf(owner);
    // Clamped before the comparison, because the entry stores the clamped size; comparing the raw
    // one would render an out-of-range request again on every call.
    pixelSize = std::clamp(pixelSize, TtfFonts::kSmallest, TtfFonts::kLargest);
    const bool same = entry.rendered.texture != 0 && entry.text == text && entry.pixelSize == pixelSize &&
                      entry.bold == bold && entry.wrapWidth == wrapWidth && entry.alignment == alignment &&
                      entry.maxHeight == maxHeight;
    // A part that has been empty from the start has no texture and so can never count as the same;
    // the second test spares it a pointless render.
    if (same || (text.empty() && entry.text.empty())) return entry.rendered;
    entry.text = text;
    entry.pixelSize = pixelSize;
    entry.bold = bold;
    entry.wrapWidth = wrapWidth;
    entry.maxHeight = maxHeight;
    entry.alignment = alignment;
    Render(entry);
    return entry.rendered;
}

// Binary search by address. std::less orders unrelated pointers, which a plain < does not promise.
GlText::Entry& GlText::EntryOf(const void* owner) {
    const auto place = std::lower_bound(slots.begin(), slots.end(), owner,
                                        [](const Slot& slot, const void* key) { return std::less<>()(slot.owner, key); });
    if (place != slots.end() && place->owner == owner) return entries[place->entry];
    // Growing may move the entries, which is why slots hold indices rather than pointers and why a
    // reference from Get lasts only until the next call.
    if (used == entries.size()) entries.emplace_back().text.reserve(kReservedText);
    slots.insert(place, Slot{owner, used});
    return entries[used++];
}

void GlText::Render(Entry& entry) {
    entry.rendered.width = entry.rendered.height = 0;
    entry.rendered.ink = {};
    if (!fonts.HasFont() || entry.text.empty()) return;
    const bool bold = entry.bold;
    // Gives the fitting code the width of a run and the line step at a trial size, both 0 when
    // that font is not available.
    const FontMetrics metrics{[this, bold](std::string_view run, int32_t size) {
                                  TTF_Font* sized = fonts.At(bold, size);
                                  // A string_view need not end in a null character, which SDL_ttf
                                  // relies on, hence the copy.
                                  const std::string text(run);
                                  int width = 0, height = 0;
                                  return sized != nullptr && TTF_SizeUTF8(sized, text.c_str(), &width, &height) == 0 ? width : 0;
                              },
                              [this, bold](int32_t size) {
                                  TTF_Font* sized = fonts.At(bold, size);
                                  return sized != nullptr ? TTF_FontLineSkip(sized) : 0;
                              }};
    TTF_Font* font = fonts.At(bold, FitTextSize(metrics, entry.text, entry.pixelSize, entry.wrapWidth, entry.maxHeight));
    if (font == nullptr) return;
    // Alignment is a property of the font, not an argument of the render call, so it is set before
    // each render.
    TTF_SetFontWrappedAlign(font, entry.alignment == TextAlignment::LEFT    ? TTF_WRAPPED_ALIGN_LEFT
                                  : entry.alignment == TextAlignment::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                            : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* argb = TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), white, static_cast<Uint32>(entry.wrapWidth));
    // The renderer gives ARGB words with padded rows; GL ES reads plain RGBA bytes.
    SDL_Surface* rgba = argb != nullptr ? SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Freeing a null surface does nothing, so a failed render needs no branch of its own here.
    SDL_FreeSurface(argb);
    if (rgba == nullptr) {
        KIV_LOG_WARNING("text: cannot render \"%s\": %s", entry.text.c_str(), TTF_GetError());
        return;
    }
    // A new texture object each time: writing over the old one would wait for the rasteriser to
    // finish every queued frame that still samples it. The old one lives on until those are drawn.
    if (entry.rendered.texture != 0) glDeleteTextures(1, &entry.rendered.texture);
    glGenTextures(1, &entry.rendered.texture);
    glBindTexture(GL_TEXTURE_2D, entry.rendered.texture);
    UploadPicture(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, scratch);
    entry.rendered.width = rgba->w;
    entry.rendered.height = rgba->h;
    // Reads the surface's pixels, so it has to come before the surface is freed.
    entry.rendered.ink = TextInk::Of(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
}

}  // namespace Engine
