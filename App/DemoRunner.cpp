#include "App/DemoRunner.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "App/DemoScene.h"
#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Backends/Null/NullAudioDevice.h"
#include "Engine/Backends/Null/NullGraphics.h"
#include "Engine/Backends/Null/NullWindow.h"
#include "Engine/Backends/OpenAL/OpenAlAudioDevice.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/Effects.h"
#include "Engine/Scene/Scene.h"

namespace App {

using namespace Engine;

int RunDemo(const DemoOptions& options) {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point launch = Steady::now();
    if (!options.error.empty()) {
        KIV_LOG_ERROR("%s", options.error.c_str());
        return 2;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
    if (options.headless) {
        window = std::make_unique<NullWindow>();
        graphics = std::make_unique<NullGraphics>();
    } else {
        WindowOptions windowOptions;
        windowOptions.fullscreen = options.fullscreen;
        windowOptions.vsync = options.vsync;
        auto sdl = SdlWindow::Open(windowOptions);
        if (sdl == nullptr) {
            KIV_LOG_ERROR("demo: no window (try --headless, or SDL_VIDEODRIVER=offscreen without a display)");
            return 1;
        }
        graphics = Gles3Graphics::Create(*sdl);
        if (graphics == nullptr) return 1;
        window = std::move(sdl);
    }
    std::unique_ptr<AudioDevice> audio;
    if (!options.headless) audio = OpenAlAudioDevice::OpenDefault();
    if (audio == nullptr) audio = std::make_unique<NullAudioDevice>();

    AssetRegistry assets(AssetRegistry::DefaultRoot());
    Clock clock;
    Scene scene;
    BuildDemoScene(scene, assets, clock);
    InputSystem input(scene);
    bool quit = false;
    input.onBack = [&quit] { quit = true; };

    const int32_t frames = options.frames > 0 ? options.frames : (options.screenshot.empty() ? 0 : 45);
    InputQueue events;
    Steady::time_point last = Steady::now();
    for (int32_t frame = 1; !quit && (frames == 0 || frame <= frames); ++frame) {
        const Steady::time_point now = Steady::now();
        // Headless frames are exactly 1/60 s so runs repeat; windowed ones follow the clock.
        const float delta = options.headless ? 1.0f / 60.0f
                                             : std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        window->Pump(events);
        input.Handle(events, window->PixelSize(), delta);
        if (input.QuitRequested()) break;
        clock.Advance(delta);
        scene.RunBegins();
        scene.RunTicks();
        scene.RunLateTicks();
        Effects::Advance(scene, delta);
        audio->Update(scene, delta);
        graphics->Draw(scene);
        if (frame == frames && !options.screenshot.empty() && !graphics->Screenshot(options.screenshot)) {
            if (options.headless) KIV_LOG_ERROR("demo: --screenshot needs a window; headless runs draw nothing");
            return 1;
        }
        window->Present();
        if (frame == 1)
            KIV_LOG_INFO("demo: first frame shown %.0f ms after start",
                         std::chrono::duration<double, std::milli>(Steady::now() - launch).count());
    }
    for (int32_t i = 0; i < audio->PlayedCount(); ++i) KIV_LOG_INFO("demo: played %s", audio->Played(i).name.c_str());
    return 0;
}

}  // namespace App
