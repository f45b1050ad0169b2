#pragma once

#include <cstdint>
#include <string>

#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Kiv/Base.h"

namespace Kiv {
class Node;
}

namespace Kiv::Node_Misc {

/// The Node of the parent object (its first one); null at the root or without one.
Node* GetParent(const Base* node);
/// `parent` null: the scene root. `transform` keeps the world placement, else the local one.
void SetParent(Base* node, Base* parent, bool transform);
/// The object's render layer (children unchanged).
void SetLayer(Base* node, int32_t layer);
/// Each of: sprite renderer, UI image.
void SetMaterial(Base* node, const Engine::Material* material);
/// Each of: sprite renderer (its sprite), UI image (its sprite, then its native size).
void SetSprite(Base* node, const Engine::Sprite* sprite);
void ChangeSprite(Base* node, const Engine::Sprite* sprite);
/// The sprite the node shows: its sprite renderer's, else its UI image's; null when none.
const Engine::Sprite* GetSprite(const Base* node);
/// The main texture of the mesh renderer's material.
void SetTexture(Base* node, const Engine::Texture* texture);
/// The sprite / texture resource at `path` ("Balls/3", "Plates/2026"); a path that names no
/// resource sets an empty one.
void SetSprite(Base* node, const std::string& path);
void SetTexture(Base* node, const std::string& path);

}  // namespace Kiv::Node_Misc
