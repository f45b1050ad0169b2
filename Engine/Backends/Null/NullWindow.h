#pragma once

#include "Engine/Input/Window.h"

namespace Engine {

/// No window: headless runs. No events arrive; the screen is the canvas's design size.
class NullWindow final : public Window {
public:
    void Pump(InputQueue& out) override { out.Clear(); }
    Vec2 DrawableSize() const override { return Vec2(1080.0f, 1920.0f); }
    void Present() override {}
};

}  // namespace Engine
