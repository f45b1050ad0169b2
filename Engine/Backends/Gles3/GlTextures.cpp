#include "Engine/Backends/Gles3/GlTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"

namespace Engine {

void UploadPicture(const uint8_t* pixels, int width, int height, int pitch, std::vector<uint8_t>& rows) {
    // Pictures store their top row first; GL's v = 0 is the bottom, so rows go in reversed.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    rows.resize(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&rows[static_cast<std::size_t>(height - 1 - y) * rowBytes], pixels + static_cast<std::ptrdiff_t>(y) * pitch,
                    rowBytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // One plain sampling state for every texture, without mipmaps: the software rasteriser
    // compiles a shader variant per distinct state (mipmapped ones are the dearest), each
    // costing tens of milliseconds at the first frame; fog hides the distant minification.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped: no picture tiles, and a wrapped edge would bleed a text's top row (accents) under it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTextures::GlTextures() {
    IMG_Init(IMG_INIT_PNG);
    std::vector<uint8_t> scratch;
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    UploadPicture(pixel, 1, 1, 4, scratch);

    constexpr int kDot = 32;
    std::vector<uint8_t> dot(kDot * kDot * 4, 255);
    for (int y = 0; y < kDot; ++y) {
        for (int x = 0; x < kDot; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kDot * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kDot * 2.0f - 1.0f;
            const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            dot[static_cast<std::size_t>((y * kDot + x) * 4 + 3)] = static_cast<uint8_t>(fall * fall * 255.0f);
        }
    }
    glGenTextures(1, &softDot);
    glBindTexture(GL_TEXTURE_2D, softDot);
    UploadPicture(dot.data(), kDot, kDot, kDot * 4, scratch);
}

GlTextures::~GlTextures() {
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &softDot);
    if (!owned.empty()) glDeleteTextures(static_cast<GLsizei>(owned.size()), owned.data());
    IMG_Quit();
}

GLuint GlTextures::Get(const Texture* texture) {
    if (texture == nullptr) return white;
    if (texture->rendererId != 0) return texture->rendererId;
    if (std::find(failed.begin(), failed.end(), texture) != failed.end()) return white;
    return Upload(*texture);
}

GLuint GlTextures::Upload(const Texture& texture) {
    SDL_Surface* loaded = IMG_Load(texture.path.c_str());
    SDL_Surface* rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        KIV_LOG_WARNING("texture '%s' (%s) cannot be decoded: %s; drawn white", texture.name.c_str(), texture.path.c_str(),
                        SDL_GetError());
        failed.push_back(&texture);
        return white;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    UploadPicture(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, scratch);
    SDL_FreeSurface(rgba);
    owned.push_back(id);
    // The handle lives on the shared texture record so later draws skip this lookup.
    const_cast<Texture&>(texture).rendererId = id;
    return id;
}

}  // namespace Engine
