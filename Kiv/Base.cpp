/*
 * Looks up the object's parts once in Initialize and keeps plain pointers to them, so derived
 * nodes can test a pointer for null instead of searching the object again.
 */
#include "Kiv/Base.h"

#include "Engine/Scene/GameObject.h"

namespace Kiv {

void Base::Initialize() {
    const Engine::GameObject& object = *gameObject;
    components.camera = object.Get<Engine::Camera>();
    components.rectTransform = object.Get<Engine::RectTransform>();
    components.spriteRenderer = object.Get<Engine::SpriteRenderer>();
    components.meshRenderer = object.Get<Engine::MeshRenderer>();
    components.imageRenderer = object.Get<Engine::Image>();
    components.trailRenderer = object.Get<Engine::TrailLine>();
    components.canvasRenderer = object.Get<Engine::CanvasGroup>();
    components.text = object.Get<Engine::UIText>();
    components.textMesh = object.Get<Engine::TextMesh>();
    components.rigidBody = object.Get<Engine::PhysicsBody>();
    components.rigidBody2d = object.Get<Engine::PhysicsBody2D>();
    components.renderer = object.Get<Engine::Renderer>();
    // Points at the renderer's own material rather than a copy, so changes reach that renderer
    // directly and the pointer is valid only as long as the renderer is.
    components.material = components.renderer != nullptr ? &components.renderer->material : nullptr;
    components.button = object.Get<Engine::UIButton>();
}

}  // namespace Kiv
