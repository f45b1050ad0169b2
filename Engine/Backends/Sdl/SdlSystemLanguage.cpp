#include <SDL.h>

#include <cstdlib>

#include "Engine/Platform/SystemLanguage.h"

namespace Engine {

std::string SdlSystemLanguage::PreferredLanguage() const {
    // SDL needs no initialisation for this; the list ends with an entry whose language is null.
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) code = LanguageFromLocaleName(locales[0].language);
        SDL_free(locales);
    }
    if (code.empty()) {
        // Never setlocale(LC_ALL, "") to learn this: it would change number parsing everywhere.
        if (const char* lang = std::getenv("LANG")) code = LanguageFromLocaleName(lang);
    }
    return code;
}

}  // namespace Engine
