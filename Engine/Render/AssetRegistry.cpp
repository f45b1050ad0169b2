/*
 * Loads textures, sprites and clips on first request and answers later requests from one map per
 * kind. A name that fails is cached as null, so it is neither read nor warned about again. A
 * sprite is built on the texture of the same name and points to the cached object. Callers get
 * plain pointers to objects the registry owns; each has its own allocation, so the pointers stay
 * valid as the maps grow.
 */
#include "Engine/Render/AssetRegistry.h"

#include "Engine/Audio/WavFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/PngInfo.h"

namespace Engine {

namespace {

const uint8_t* Bytes(const Resource& resource) { return reinterpret_cast<const uint8_t*>(resource.content.data()); }

}  // namespace

AssetRegistry::AssetRegistry(const Resources& folder) : resources(folder) {}

const Texture* AssetRegistry::GetTexture(const std::string& name) {
    if (auto it = textures.find(name); it != textures.end()) return it->second.get();
    auto texture = std::make_unique<Texture>();
    texture->name = name;
    const Resource file = resources.Load(name, {".png"});
    // Starts with the reason the load failed, if it did; the size is then not read, so that reason
    // reaches the warning.
    std::string error = file.error;
    if (!file || !PngInfo::ReadSize(Bytes(file), file.content.size(), texture->width, texture->height, error)) {
        KIV_LOG_WARNING("texture '%s': %s", name.c_str(), error.c_str());
        texture.reset();
    } else {
        texture->path = file.path.string();
    }
    return textures.emplace(name, std::move(texture)).first->second.get();
}

const Sprite* AssetRegistry::GetSprite(const std::string& name) {
    if (auto it = sprites.find(name); it != sprites.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    // A null texture gives a null sprite, with no second warning because GetTexture has already
    // logged one.
    if (const Texture* texture = GetTexture(name)) {
        sprite = std::make_unique<Sprite>();
        sprite->texture = texture;
        sprite->nativeSize = Vec2(static_cast<float>(texture->width), static_cast<float>(texture->height));
    }
    return sprites.emplace(name, std::move(sprite)).first->second.get();
}

const AudioClip* AssetRegistry::GetClip(const std::string& name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second.get();
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    const Resource file = resources.Load(name, {".wav"});
    std::string error = file.error;
    if (!file || !WavFile::Parse(Bytes(file), file.content.size(), *clip, error)) {
        KIV_LOG_WARNING("sound '%s': %s", name.c_str(), error.c_str());
        // A clip that Parse rejected is dropped whole, and the null is what gets cached.
        clip.reset();
    }
    return clips.emplace(name, std::move(clip)).first->second.get();
}

}  // namespace Engine
