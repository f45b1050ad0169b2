#include "Engine/Backends/Gles3/GlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <functional>

#include "Engine/Backends/Gles3/GlTextures.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/TextFit.h"

namespace Engine {

namespace {

const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A whole run shows about 50 texts and the longest translation is 75 bytes: room for several
// times both, so a new text or a longer one stores without allocating. Past that the table grows.
constexpr std::size_t kReservedEntries = 256;
constexpr std::size_t kReservedText = 128;

// Asks fontconfig (the library, not a program found on PATH) for a file of the pattern; empty
// when it knows none.
std::string FontconfigMatch(const char* pattern) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return {};
    std::string path;
    if (FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern))) {
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
                path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    FcConfigDestroy(config);
    return path;
}

TTF_Font* OpenFont(const char* path, const char* fallbackPattern) {
    if (TTF_Font* font = TTF_OpenFont(path, 32)) return font;
    const std::string fallback = FontconfigMatch(fallbackPattern);
    TTF_Font* font = fallback.empty() ? nullptr : TTF_OpenFont(fallback.c_str(), 32);
    if (font != nullptr)
        KIV_LOG_WARNING("text: %s is missing; using %s", path, fallback.c_str());
    else
        KIV_LOG_ERROR("text: no font (%s missing, fontconfig found nothing for '%s'); texts are not drawn", path, fallbackPattern);
    return font;
}

}  // namespace

GlText::GlText() : entries(kReservedEntries) {
    for (Entry& entry : entries) entry.text.reserve(kReservedText);
    slots.reserve(kReservedEntries);
    if (TTF_Init() != 0) {
        KIV_LOG_ERROR("text: cannot start SDL_ttf: %s", TTF_GetError());
        return;
    }
    regular = OpenFont(kRegularPath, "DejaVu Sans");
    boldFont = OpenFont(kBoldPath, "DejaVu Sans:bold");
    if (boldFont == nullptr) boldFont = regular;
}

GlText::~GlText() {
    for (Entry& entry : entries)
        if (entry.rendered.texture != 0) glDeleteTextures(1, &entry.rendered.texture);
    if (boldFont != nullptr && boldFont != regular) TTF_CloseFont(boldFont);
    if (regular != nullptr) TTF_CloseFont(regular);
    if (TTF_WasInit() != 0) TTF_Quit();
}

const GlText::Rendered& GlText::Get(const void* owner, const std::string& text, int32_t pixelSize, bool bold,
                                    int32_t wrapWidth, TextAlignment alignment, int32_t maxHeight) {
    Entry& entry = EntryOf(owner);
    pixelSize = std::clamp(pixelSize, 4, 512);
    const bool same = entry.rendered.texture != 0 && entry.text == text && entry.pixelSize == pixelSize &&
                      entry.bold == bold && entry.wrapWidth == wrapWidth && entry.alignment == alignment &&
                      entry.maxHeight == maxHeight;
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

GlText::Entry& GlText::EntryOf(const void* owner) {
    const auto place = std::lower_bound(slots.begin(), slots.end(), owner,
                                        [](const Slot& slot, const void* key) { return std::less<>()(slot.owner, key); });
    if (place != slots.end() && place->owner == owner) return entries[place->entry];
    if (used == entries.size()) entries.emplace_back().text.reserve(kReservedText);
    slots.insert(place, Slot{owner, used});
    return entries[used++];
}

void GlText::Render(Entry& entry) {
    TTF_Font* font = entry.bold ? boldFont : regular;
    entry.rendered.width = entry.rendered.height = 0;
    if (font == nullptr || entry.text.empty()) return;
    const FontMetrics metrics{[font](std::string_view run, int32_t size) {
                                  TTF_SetFontSize(font, size);
                                  const std::string text(run);
                                  int width = 0, height = 0;
                                  return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 ? width : 0;
                              },
                              [font](int32_t size) {
                                  TTF_SetFontSize(font, size);
                                  return TTF_FontLineSkip(font);
                              }};
    TTF_SetFontSize(font, FitTextSize(metrics, entry.text, entry.pixelSize, entry.wrapWidth, entry.maxHeight));
    TTF_SetFontWrappedAlign(font, entry.alignment == TextAlignment::LEFT    ? TTF_WRAPPED_ALIGN_LEFT
                                  : entry.alignment == TextAlignment::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                            : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* argb = TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), white, static_cast<Uint32>(entry.wrapWidth));
    // The renderer gives ARGB words with padded rows; GL ES reads plain RGBA bytes.
    SDL_Surface* rgba = argb != nullptr ? SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(argb);
    if (rgba == nullptr) {
        KIV_LOG_WARNING("text: cannot render \"%s\": %s", entry.text.c_str(), TTF_GetError());
        return;
    }
    if (entry.rendered.texture == 0) glGenTextures(1, &entry.rendered.texture);
    glBindTexture(GL_TEXTURE_2D, entry.rendered.texture);
    UploadPicture(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, scratch);
    entry.rendered.width = rgba->w;
    entry.rendered.height = rgba->h;
    SDL_FreeSurface(rgba);
}

}  // namespace Engine
