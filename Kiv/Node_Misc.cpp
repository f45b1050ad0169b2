/*
 * Handles a node's place in the scene tree, its layer, and the material, sprite and texture it
 * displays. The path overloads look the resource up in the asset registry and pass the resulting
 * pointer to the pointer overloads, which do the writing. Absent components are skipped silently.
 */
#include "Kiv/Node_Misc.h"

#include "Engine/Render/AssetRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/AssetLibrary.h"
#include "Kiv/Node.h"

namespace Kiv::Node_Misc {

Node* GetParent(const Base* node) {
    const Engine::GameObject* parent = node->gameObject->Parent();
    return parent != nullptr ? parent->Get<Node>() : nullptr;
}

void SetParent(Base* node, Base* parent, bool transform) {
    node->gameObject->SetParent(parent != nullptr ? parent->gameObject : nullptr, transform);
}

void SetLayer(Base* node, int32_t layer) { node->gameObject->layer = layer; }

void SetMaterial(Base* node, const Engine::Material* material) {
    const Components& c = node->components;
    // The sprite renderer holds a material by value, so null has nothing to copy and leaves the
    // old one in place. The image below holds a pointer and does accept null, and that material
    // has to outlive its use there.
    if (c.spriteRenderer != nullptr && material != nullptr) c.spriteRenderer->material = *material;
    if (c.imageRenderer != nullptr) c.imageRenderer->material = material;
}

void SetSprite(Base* node, const Engine::Sprite* sprite) {
    const Components& c = node->components;
    if (c.spriteRenderer != nullptr) c.spriteRenderer->sprite = sprite;
    if (c.imageRenderer != nullptr) {
        // Showing the sprite the image already shows keeps its size: a button going back to its
        // resting sprite on release must not shrink to the picture's pixel size.
        const bool changed = c.imageRenderer->sprite != sprite;
        c.imageRenderer->sprite = sprite;
        // A null sprite leaves the rectangle's size as it was, so clearing an image does not
        // collapse its layout.
        if (changed && sprite != nullptr && c.rectTransform != nullptr) c.rectTransform->sizeDelta = sprite->nativeSize;
    }
}

void ChangeSprite(Base* node, const Engine::Sprite* sprite) { SetSprite(node, sprite); }

const Engine::Sprite* GetSprite(const Base* node) {
    const Components& c = node->components;
    if (c.spriteRenderer != nullptr) return c.spriteRenderer->sprite;
    if (c.imageRenderer != nullptr) return c.imageRenderer->sprite;
    return nullptr;
}

void SetTexture(Base* node, const Engine::Texture* texture) {
    if (auto* mesh = node->components.meshRenderer) mesh->material.mainTexture = texture;
}

void SetSprite(Base* node, const std::string& path) {
    Engine::AssetRegistry* assets = AssetLibrary::Get();
    // Without a registry this passes null, which clears the current sprite instead of keeping it.
    SetSprite(node, assets != nullptr ? assets->GetSprite(path) : nullptr);
}

void SetTexture(Base* node, const std::string& path) {
    Engine::AssetRegistry* assets = AssetLibrary::Get();
    SetTexture(node, assets != nullptr ? assets->GetTexture(path) : nullptr);
}

}  // namespace Kiv::Node_Misc
