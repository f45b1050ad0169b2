#pragma once

#include <cstdlib>
#include <memory>

#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Support/LeakCheckOff.h"

namespace Tests {

/// A real window on SDL's offscreen driver (EGL, no display server), uncapped and without
/// vsync; null when this machine cannot open one (tests then skip).
inline std::unique_ptr<Engine::SdlWindow> OpenOffscreenWindow(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.capFrameRate = false;
    [[maybe_unused]] LeakCheckOff driver;
    return Engine::SdlWindow::Open(options);
}

/// A real window and renderer on SDL's offscreen driver, or nulls when this machine cannot
/// give an OpenGL ES 3 context (tests then skip).
struct OffscreenGraphics {
    std::unique_ptr<Engine::SdlWindow> window;
    std::unique_ptr<Engine::Gles3Graphics> graphics;

    static OffscreenGraphics Open(int width = 540, int height = 960) {
        OffscreenGraphics opened;
        opened.window = OpenOffscreenWindow(width, height);
        [[maybe_unused]] LeakCheckOff driver;
        if (opened.window != nullptr) opened.graphics = Engine::Gles3Graphics::Create(*opened.window);
        return opened;
    }
    explicit operator bool() const { return graphics != nullptr; }
};

}  // namespace Tests
