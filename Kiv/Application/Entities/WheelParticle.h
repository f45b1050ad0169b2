#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Kiv/Entity.h"

namespace Kiv::Application::Entities {

/// A sparkle around the fortune wheel, drawn with one of its sprites.
class WheelParticle : public Entity {
public:
    /// The sprites to pick from (scene description); at least one.
    std::vector<const Engine::Sprite*> sprites;

    /// Shows a sprite picked at random from `sprites`.
    virtual void SetSprite();
};

}  // namespace Kiv::Application::Entities
