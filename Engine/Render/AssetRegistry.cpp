#include "Engine/Render/AssetRegistry.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Audio/WavFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/PngInfo.h"

namespace Engine {

AssetRegistry::AssetRegistry(std::string resourceRoot) : root(std::move(resourceRoot)) {}

std::string AssetRegistry::DefaultRoot() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return "Resources";
    return (program.parent_path() / "Resources").string();
}

const Texture* AssetRegistry::GetTexture(const std::string& name) {
    if (auto it = textures.find(name); it != textures.end()) return it->second.get();
    auto texture = std::make_unique<Texture>();
    texture->name = name;
    texture->path = root + "/" + name + ".png";
    std::string error;
    if (!PngInfo::ReadSize(texture->path, texture->width, texture->height, error)) {
        KIV_LOG_WARNING("texture '%s' (%s): %s", name.c_str(), texture->path.c_str(), error.c_str());
        texture.reset();
    }
    return textures.emplace(name, std::move(texture)).first->second.get();
}

const Sprite* AssetRegistry::GetSprite(const std::string& name) {
    if (auto it = sprites.find(name); it != sprites.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (const Texture* texture = GetTexture(name)) {
        sprite = std::make_unique<Sprite>();
        sprite->texture = texture;
        sprite->nativeSize = Vec2(static_cast<float>(texture->width), static_cast<float>(texture->height));
    }
    return sprites.emplace(name, std::move(sprite)).first->second.get();
}

const AudioClip* AssetRegistry::GetClip(const std::string& name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second.get();
    const std::string path = root + "/" + name + ".wav";
    auto clip = std::make_unique<AudioClip>();
    clip->name = name;
    std::string error = "cannot open the file";
    bool loaded = false;
    if (std::ifstream file(path, std::ios::binary); file.is_open()) {
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        loaded = WavFile::Parse(bytes.data(), bytes.size(), *clip, error);
    }
    if (!loaded) {
        KIV_LOG_WARNING("sound '%s' (%s): %s", name.c_str(), path.c_str(), error.c_str());
        clip.reset();
    }
    return clips.emplace(name, std::move(clip)).first->second.get();
}

}  // namespace Engine
