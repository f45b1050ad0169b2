#pragma once

#include "Engine/Input/UIButton.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsBody2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TrailLine.h"
#include "Engine/Render/UIText.h"

namespace Kiv {

/// The parts attached to a node's scene object, looked up once at Initialize; each is null when
/// the object has no part of that kind.
struct Components {
    Engine::Camera* camera = nullptr;
    Engine::RectTransform* rectTransform = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::MeshRenderer* meshRenderer = nullptr;
    Engine::Image* imageRenderer = nullptr;
    Engine::CanvasGroup* canvasRenderer = nullptr;
    Engine::TrailLine* trailRenderer = nullptr;
    Engine::UIText* text = nullptr;
    Engine::TextMesh* textMesh = nullptr;
    Engine::PhysicsBody* rigidBody = nullptr;
    Engine::PhysicsBody2D* rigidBody2d = nullptr;
    /// Any renderer of the object (mesh, sprite, trail, line, particles), the first attached.
    Engine::Renderer* renderer = nullptr;
    /// The material of `renderer`.
    Engine::Material* material = nullptr;
    Engine::UIButton* button = nullptr;
};

}  // namespace Kiv
