#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

namespace Engine {

class Resources;

/// Textures, sprites and sound clips by resource name, from the resource folder: "Balls/1001"
/// is `Balls/1001.png`, "Sounds/click" is `Sounds/click.wav`. Each is read once and lives as
/// long as the registry. Textures keep only their file, name and size here (the renderer
/// decodes and uploads them on first draw), so headless runs never decode a picture. A name
/// that names no resource gives null and one warning.
class AssetRegistry {
public:
    explicit AssetRegistry(const Resources& resources);
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    const Texture* GetTexture(const std::string& name);
    /// A sprite covering the whole texture of the same name, its native size the picture's.
    const Sprite* GetSprite(const std::string& name);
    const AudioClip* GetClip(const std::string& name);

private:
    const Resources& resources;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips;
};

}  // namespace Engine
