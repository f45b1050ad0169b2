#pragma once

#include <memory>
#include <string>

#include "App/Options.h"
#include "Engine/Ads/UrlOpener.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Input/Window.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/Render/Graphics.h"

namespace App {

/// The device services a run uses: the real ones (a window, GL, OpenAL, the system's link
/// opener, controller rumble) or the null ones of headless runs.
struct Platform {
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Graphics> graphics;
    std::unique_ptr<Engine::AudioDevice> audio;
    /// Null: links are only recorded.
    std::unique_ptr<Engine::UrlOpener> urlOpener;
    std::unique_ptr<Engine::Vibrator> vibrator;
    /// Where the window's size and mode are kept between starts; empty for headless runs.
    std::string windowStatePath;

    /// The null services: no window, nothing drawn, sound recorded, links recorded.
    static Platform Headless();
    /// The services `options` ask for; a window that cannot open is reported and gives null.
    static std::unique_ptr<Platform> Open(const Options& options);
    /// Keeps the window's size and mode for the next start (nothing for headless runs).
    void SaveWindowState() const;
    /// The window state file: beside the preference store, named after it ("prefs.window").
    static std::string WindowStatePath(const Options& options);
};

}  // namespace App
