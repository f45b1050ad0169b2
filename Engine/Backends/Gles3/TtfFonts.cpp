/*
 * Loads the regular and bold font files into memory and hands out SDL_ttf fonts opened on those
 * bytes, one per weight and pixel size. The constructor starts SDL_ttf and fills both faces,
 * trying a fixed path before fontconfig's match. At opens a font on first request and keeps it in
 * its face's table until the destructor closes them all and then shuts SDL_ttf down.
 */
#include "Engine/Backends/Gles3/TtfFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FileBytes.h"

namespace Engine {

namespace {

const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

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
            // The string belongs to the pattern, so it is copied into path before the match is
            // destroyed.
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

// The bytes of a font file SDL_ttf can open, from `path` or else fontconfig's match for the pattern.
std::string LoadFont(const char* path, const char* fallbackPattern) {
    auto opens = [](const std::string& bytes) {
        if (bytes.empty()) return false;
        // The 1 makes SDL_ttf close the stream itself, even when opening fails; 32 is only a trial
        // size to prove that the bytes parse.
        TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, 32);
        if (font == nullptr) return false;
        TTF_CloseFont(font);
        return true;
    };
    std::string bytes = ReadFileBytes(path).value_or(std::string());
    if (opens(bytes)) return bytes;
    const std::string fallback = FontconfigMatch(fallbackPattern);
    bytes = fallback.empty() ? std::string() : ReadFileBytes(fallback).value_or(std::string());
    if (opens(bytes)) {
        KIV_LOG_WARNING("text: %s is missing; using %s", path, fallback.c_str());
        return bytes;
    }
    KIV_LOG_ERROR("text: no font (%s missing, fontconfig found nothing for '%s'); texts are not drawn", path, fallbackPattern);
    return {};
}

}  // namespace

TtfFonts::TtfFonts() {
    if (TTF_Init() != 0) {
        KIV_LOG_ERROR("text: cannot start SDL_ttf: %s", TTF_GetError());
        return;
    }
    regular.file = LoadFont(kRegularPath, "DejaVu Sans");
    // Bold is tried only once regular has loaded, since HasFont looks at regular alone.
    if (HasFont()) boldFace.file = LoadFont(kBoldPath, "DejaVu Sans:bold");
}

TtfFonts::~TtfFonts() {
    // Open fonts still read from the faces' bytes, so they close before those members go, and
    // before TTF_Quit.
    for (Face* face : {&regular, &boldFace})
        for (TTF_Font* font : face->sizes)
            if (font != nullptr) TTF_CloseFont(font);
    if (TTF_WasInit() != 0) TTF_Quit();
}

TTF_Font* TtfFonts::At(bool bold, int32_t size) {
    Face& face = bold && !boldFace.file.empty() ? boldFace : regular;
    if (face.file.empty()) return nullptr;
    const int32_t pixels = std::clamp(size, kSmallest, kLargest);
    // Being a reference, this stores the new font in the table: size 4 uses slot 0, size 512 slot
    // 508. A failed open leaves null there, so the next call tries again.
    TTF_Font*& font = face.sizes[static_cast<std::size_t>(pixels - kSmallest)];
    if (font == nullptr) {
        // The bytes outlive every font opened on them; SDL_ttf reads them through the stream it is given.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(face.file.data(), static_cast<int>(face.file.size())), 1, pixels);
        if (font == nullptr) KIV_LOG_ERROR("text: cannot open the font at %d px: %s", size, TTF_GetError());
    }
    return font;
}

}  // namespace Engine
