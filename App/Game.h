#pragma once

#include <memory>
#include <string>

#include "App/Options.h"
#include "Engine/Ads/AdNetwork.h"
#include "Engine/Backends/Null/NullUrlOpener.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/PreferenceStore.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TweenEngine.h"
#include "Kiv/Application/Controller.h"
#include "Scene/AdOverlay.h"
#include "Scene/ButtonDirectory.h"

namespace App {

/// The composition root of one run of the game: owns every service, installs the framework's
/// static families on them, builds the scene and runs its frames. One Game at a time.
class Game {
public:
    /// `urlOpener` null: links are only recorded (headless runs).
    explicit Game(const Options& options, std::unique_ptr<Engine::UrlOpener> urlOpener = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One frame of `delta` seconds (unscaled).
    void Frame(double delta);
    /// Saves the store (the end of a session).
    void Shutdown();

    Kiv::Application::Controller& GetController() const { return *controller; }
    Engine::Scene& GetScene() { return scene; }
    Engine::Clock& GetClock() { return clock; }
    Engine::Device& GetDevice() { return device; }
    Engine::AdNetwork& GetAds() { return ads; }
    Engine::PreferenceStore& GetStore() { return *store; }
    Engine::Vibrator& GetVibrator() { return vibrator; }
    const Scene::ButtonDirectory& Buttons() const { return buttons; }
    /// The last link opened (recorded in every run).
    const std::string& LastUrl() const { return urlRecorder.LastUrl(); }
    int64_t FrameCount() const { return clock.FrameCount(); }

private:
    // A link is recorded, then opened by the real opener when there is one.
    class RecordingOpener : public Engine::UrlOpener {
    public:
        RecordingOpener(Engine::NullUrlOpener& recorder, Engine::UrlOpener* real) : recorder(recorder), real(real) {}
        void Open(std::string_view url) override {
            recorder.Open(url);
            if (real != nullptr) real->Open(url);
        }

    private:
        Engine::NullUrlOpener& recorder;
        Engine::UrlOpener* real;
    };

    Engine::Clock clock;
    Engine::Device device;
    std::unique_ptr<Engine::PreferenceStore> store;
    Engine::Resources resources;
    Engine::TweenEngine tweens;
    Engine::Vibrator vibrator;
    Engine::NullUrlOpener urlRecorder;
    std::unique_ptr<Engine::UrlOpener> realOpener;
    RecordingOpener urlOpener;
    // The network outlives the scene: the adverts the manager holds are released first.
    Engine::AdNetwork ads;
    Engine::Scene scene;
    Scene::ButtonDirectory buttons;
    std::unique_ptr<Scene::AdOverlay> adOverlay;
    std::unique_ptr<Engine::FrameLoop> loop;
    Kiv::Application::Controller* controller = nullptr;
};

}  // namespace App
