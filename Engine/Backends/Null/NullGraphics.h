#pragma once

#include "Engine/Render/Graphics.h"

namespace Engine {

/// Draws nothing: headless runs and tests.
class NullGraphics final : public Graphics {
public:
    void Draw(const Scene&) override {}
    bool Screenshot(const std::string&) override { return false; }
};

}  // namespace Engine
