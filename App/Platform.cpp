/*
 * Assembles the device services for a run. Open() starts from the null set that Headless() makes
 * and, unless the run is headless, replaces it with real devices once the window and its graphics
 * exist. The window's size and mode come from the flags first and then from the state file that
 * SaveWindowState() writes, whose path both sides share through windowStatePath.
 */
#include "App/Platform.h"

#include <filesystem>
#include <future>

#include "Engine/Backends/Gles3/Gles3Graphics.h"
#include "Engine/Backends/Null/NullAudioDevice.h"
#include "Engine/Backends/Null/NullGraphics.h"
#include "Engine/Backends/Null/NullWindow.h"
#include "Engine/Backends/OpenAL/OpenAlAudioDevice.h"
#include "Engine/Backends/Sdl/SdlRumble.h"
#include "Engine/Backends/Sdl/SdlUrlOpener.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/PreferencePath.h"

namespace App {

// The link opener stays null and the state path empty; the empty path is what makes
// SaveWindowState() do nothing.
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
    const std::string statePath = WindowStatePath(options);
    const Engine::WindowState remembered = Engine::WindowState::Load(statePath).value_or(Engine::WindowState{});
    Engine::WindowOptions windowOptions;
    windowOptions.width = options.windowWidth.value_or(remembered.width);
    windowOptions.height = options.windowHeight.value_or(remembered.height);
    // Asking for a window size asks for a window, whatever the last start left.
    windowOptions.fullscreen = options.fullscreen || (remembered.fullscreen && !options.windowWidth);
    windowOptions.vsync = options.vsync;
    // Without vsync nothing holds frames back: no frame cap either.
    windowOptions.capFrameRate = options.vsync;
    // The sound device takes milliseconds of its own to open and needs nothing of the window's:
    // it opens beside it, so start-up waits for the longer of the two only.
    std::future<std::unique_ptr<Engine::OpenAlAudioDevice>> audio =
        std::async(std::launch::async, [] { return Engine::OpenAlAudioDevice::OpenDefault(); });
    auto window = Engine::SdlWindow::Open(windowOptions);
    // Returning early here or below still waits for the sound device: the destructor of a future
    // from std::async blocks until its task has ended.
    if (window == nullptr) {
        KIV_LOG_ERROR("no window could be opened (try --headless, or SDL_VIDEODRIVER=offscreen without a display)");
        return nullptr;
    }
    auto graphics = Engine::Gles3Graphics::Create(*window);
    if (graphics == nullptr) return nullptr;
    // Taken before the move empties the local pointer. The move hands over ownership without
    // relocating the window, so the reference stays good for the rumble below, as long as the
    // window lives.
    Engine::SdlGamepads& gamepads = window->Gamepads();
    platform->window = std::move(window);
    platform->graphics = std::move(graphics);
    // If no sound device opened, the null one from Headless() stays in place and the game runs
    // silently.
    if (auto opened = audio.get()) platform->audio = std::move(opened);
    platform->urlOpener = std::make_unique<Engine::SdlUrlOpener>();
    platform->vibrator = std::make_unique<Engine::SdlRumble>(gamepads);
    platform->windowStatePath = statePath;
    return platform;
}

void Platform::SaveWindowState() const {
    if (windowStatePath.empty()) return;
    // When the window has no state to give, the file keeps what it held.
    if (const auto state = window->State()) state->Save(windowStatePath);
}

std::string Platform::WindowStatePath(const Options& options) {
    // Only the extension changes: "saves/a.db" gives "saves/a.window", and a path without an
    // extension gains one. Two stores that differ only in extension would share one state file.
    std::filesystem::path store = options.prefs.empty() ? Engine::DefaultPreferencePath() : options.prefs;
    return store.replace_extension(".window").string();
}

}  // namespace App
