#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

namespace Engine {

struct Texture;

/// Uploads RGBA rows (top row first, `pitch` bytes apart) into the bound texture, bottom row
/// first as GL expects, with the one sampling state all textures share;
/// `scratch` holds the reordered rows (reused between calls).
void UploadPicture(const uint8_t* pixels, int width, int height, int pitch, std::vector<uint8_t>& scratch);

/// Uploads resource textures on first use (decoding their PNG then) and owns them.
/// A texture that cannot be decoded is drawn white, reported once.
class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// The GL name for `texture` (null: plain white).
    GLuint Get(const Texture* texture);
    GLuint White() const { return white; }
    /// A soft round dot: particles without a texture of their own.
    GLuint SoftDot() const { return softDot; }

private:
    GLuint Upload(const Texture& texture);

    GLuint white = 0;
    GLuint softDot = 0;
    std::vector<GLuint> owned;
    std::vector<uint8_t> scratch;
    // Names of textures that failed, so each is reported once.
    std::vector<const Texture*> failed;
};

}  // namespace Engine
