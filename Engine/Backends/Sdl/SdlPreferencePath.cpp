/*
 * Puts prefs.db in SDL's per-user folder, or in the working directory when SDL cannot supply one.
 */
#include <SDL2/SDL.h>

#include "Engine/Platform/PreferencePath.h"

namespace Engine {

std::string DefaultPreferencePath() {
    char* folder = SDL_GetPrefPath("", "stairfall");
    if (folder == nullptr) return "prefs.db";
    // SDL's folder already ends with a path separator.
    std::string path = std::string(folder) + "prefs.db";
    SDL_free(folder);
    return path;
}

}  // namespace Engine
