#include "App/Platform.h"

#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Backends/Null/NullAudioDevice.h"
#include "Engine/Backends/Null/NullGraphics.h"
#include "Engine/Backends/Null/NullWindow.h"
#include "Engine/Backends/OpenAL/OpenAlAudioDevice.h"
#include "Engine/Backends/Sdl/SdlRumble.h"
#include "Engine/Backends/Sdl/SdlUrlOpener.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/Log.h"

namespace App {

Platform Platform::Headless() {
    Platform platform;
    platform.window = std::make_unique<Engine::NullWindow>();
    platform.graphics = std::make_unique<Engine::NullGraphics>();
    platform.audio = std::make_unique<Engine::NullAudioDevice>();
    platform.vibrator = std::make_unique<Engine::Vibrator>();
    return platform;
}

std::unique_ptr<Platform> Platform::Open(const Options& options) {
    auto platform = std::make_unique<Platform>(Headless());
    if (options.headless) return platform;
    Engine::WindowOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.vsync = options.vsync;
    // Without vsync nothing holds frames back: no frame cap either.
    windowOptions.capFrameRate = options.vsync;
    auto window = Engine::SdlWindow::Open(windowOptions);
    if (window == nullptr) {
        KIV_LOG_ERROR("no window could be opened (try --headless, or SDL_VIDEODRIVER=offscreen without a display)");
        return nullptr;
    }
    auto graphics = Engine::Gles3Graphics::Create(*window);
    if (graphics == nullptr) return nullptr;
    platform->window = std::move(window);
    platform->graphics = std::move(graphics);
    if (auto audio = Engine::OpenAlAudioDevice::OpenDefault()) platform->audio = std::move(audio);
    platform->urlOpener = std::make_unique<Engine::SdlUrlOpener>();
    platform->vibrator = std::make_unique<Engine::SdlRumble>();
    return platform;
}

}  // namespace App
