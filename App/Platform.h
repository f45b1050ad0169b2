#pragma once

#include <memory>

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

    /// The null services: no window, nothing drawn, sound recorded, links recorded.
    static Platform Headless();
    /// The services `options` ask for; a window that cannot open is reported and gives null.
    static std::unique_ptr<Platform> Open(const Options& options);
};

}  // namespace App
