/*
 * Hands a link to SDL_OpenURL and logs a warning when that fails.
 */
#include "Engine/Backends/Sdl/SdlUrlOpener.h"

#include <SDL2/SDL.h>

#include <string>

#include "Engine/Core/Log.h"

namespace Engine {

void SdlUrlOpener::Open(std::string_view url) {
    // A string_view need not end in a NUL, which SDL's C string needs.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) KIV_LOG_WARNING("could not open '%s': %s", link.c_str(), SDL_GetError());
}

}  // namespace Engine
