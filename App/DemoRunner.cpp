/*
 * Opens the platform, builds the demo scene and runs frames until a quit request, the frame limit
 * or a failed screenshot ends the loop. The events stage feeds window input to the input system;
 * the present stage advances effects and sound, draws, captures and shows the picture. Stages and
 * handlers capture locals by reference, so they are valid only while RunDemo is running.
 */
#include "App/DemoRunner.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "App/DemoScene.h"
#include "App/Platform.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/ResourceRoot.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/Effects.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Scene.h"

namespace App {

using namespace Engine;

int RunDemo(const Options& options) {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point launch = Steady::now();

    std::unique_ptr<Platform> platform = Platform::Open(options);
    if (platform == nullptr) return 1;
    Window* window = platform->window.get();
    Graphics* graphics = platform->graphics.get();
    AudioDevice* audio = platform->audio.get();

    const Resources resources(DefaultResourceRoot());
    AssetRegistry assets(resources);
    // Declared before the scene so that it is destroyed after it: DemoAnimator and DemoBall hold
    // references to this clock.
    Clock clock;
    Scene scene;
    BuildDemoScene(scene, assets, clock);
    InputSystem input(scene);
    bool quit = false;
    input.onBack = [&quit] { quit = true; };
    input.onFullscreen = [window] { window->ToggleFullscreen(); };

    // An explicit count wins; a screenshot without one is taken at frame 45; otherwise 0 means no
    // limit.
    const int32_t frames = options.frames > 0 ? options.frames : (options.screenshot.empty() ? 0 : 45);
    int32_t frame = 0;
    bool failed = false;
    InputQueue events;
    FrameStages stages;
    stages.events = [&](float delta) {
        window->Pump(events);
        input.Handle(events, window->PixelSize(), delta);
    };
    stages.present = [&](float delta) {
        Effects::Advance(scene, delta);
        audio->Update(scene, delta);
        graphics->Draw(scene);
        // The loop increments frame before running it, so this matches during the last frame,
        // after drawing and before Present.
        if (frame == frames && !options.screenshot.empty() && !graphics->Screenshot(options.screenshot)) {
            if (options.headless) KIV_LOG_ERROR("demo: --screenshot needs a window; headless runs draw nothing");
            failed = true;
        }
        window->Present();
    };
    FrameLoop loop(scene, clock, std::move(stages));

    Steady::time_point last = Steady::now();
    while (!quit && !input.QuitRequested() && !failed && (frames == 0 || frame < frames)) {
        ++frame;
        window->WaitForNextFrame();
        // A windowed step is capped at 0.1 s, so a stall of 2 s moves the demo on by only 0.1 s.
        const Steady::time_point now = Steady::now();
        // Headless frames are exactly 1/60 s so runs repeat; windowed ones follow the clock.
        const double delta = options.headless ? 1.0 / 60.0 : std::min(std::chrono::duration<double>(now - last).count(), 0.1);
        last = now;
        loop.RunFrame(delta);
        if (frame == 1)
            KIV_LOG_INFO("demo: first frame shown %.0f ms after start",
                         std::chrono::duration<double, std::milli>(Steady::now() - launch).count());
    }
    if (failed) return 1;
    for (int32_t i = 0; i < audio->PlayedCount(); ++i) KIV_LOG_INFO("demo: played %s", audio->Played(i).name.c_str());
    return 0;
}

}  // namespace App
