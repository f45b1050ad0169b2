#pragma once

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Backends/Sdl/SdlWindow.h"

namespace Tests {

#if defined(__SANITIZE_ADDRESS__)
// The GL driver keeps a few allocations for the life of the process and is unloaded before the
// leak check runs, so starting it and drawing with it stay out of the leak check (memory errors
// are still caught).
using LeakCheckOff = __lsan::ScopedDisabler;
#else
struct LeakCheckOff {};
#endif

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
