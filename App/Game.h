#pragma once

#include <memory>
#include <string>

#include "App/Options.h"
#include "App/Platform.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Ads/AdNetwork.h"
#include "Engine/Backends/Null/NullUrlOpener.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/PreferenceStore.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Render/AssetRegistry.h"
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
    /// Runs on `platform`: the headless one by default.
    explicit Game(const Options& options, Platform platform = Platform::Headless());
    /// Builds the game on the headless services, opening the store at `storePath` with the
    /// dictionaries of `language`. It calls no SDL function, so it may run on another thread
    /// while the window opens; Attach then hands it the real services. What the build saves
    /// reaches the store at Attach: a game dropped before it leaves the store as it was.
    Game(const Options& options, const std::string& language, const std::string& storePath);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// From the next frame on, the game draws, sounds, vibrates and reads input through
    /// `platform`; commits what the build saved. Only before the first frame.
    void Attach(Platform platform);
    /// The system language the dictionaries follow: `--lang`, else the system's.
    static std::string LanguageFor(const Options& options);
    /// Where the store is: `--prefs`, else the player's preference folder.
    static std::string StorePathFor(const Options& options);

    /// One frame of `delta` seconds (unscaled).
    void Frame(double delta);
    /// Delivers one platform event at once, as the window would (the driver's pointer and app notices).
    void Inject(const Engine::InputEvent& event);
    /// The next frame drawn is also written to a PNG file at `path`.
    void RequestScreenshot(std::string path) { pendingScreenshot = std::move(path); }
    /// False once a requested screenshot could not be written (headless runs draw nothing).
    bool ScreenshotsWritten() const { return screenshotsWritten; }
    /// Whether the most recent requested screenshot was written.
    bool LastScreenshotWritten() const { return lastScreenshotWritten; }
    /// The player closed the window or asked to quit.
    bool QuitRequested() const { return input->QuitRequested(); }
    /// Saves the store (the end of a session).
    void Shutdown();

    Kiv::Application::Controller& GetController() const { return *controller; }
    Engine::Scene& GetScene() { return scene; }
    Engine::Clock& GetClock() { return clock; }
    Engine::Device& GetDevice() { return device; }
    Engine::AdNetwork& GetAds() { return ads; }
    Engine::PreferenceStore& GetStore() { return *store; }
    Engine::Vibrator& GetVibrator() { return *platform.vibrator; }
    Engine::AudioDevice& GetAudio() { return *platform.audio; }
    const Scene::ButtonDirectory& Buttons() const { return buttons; }
    /// Where the pointer goes: what a finger at a canvas point would reach.
    const Engine::PointerRouter& Router() const { return input->Router(); }
    /// The last link opened (recorded in every run).
    const std::string& LastUrl() const { return urlRecorder.LastUrl(); }
    int64_t FrameCount() const { return clock.FrameCount(); }
    /// Waits for the next frame's turn under the frame cap; call it before reading the frame's time.
    void WaitForNextFrame() { platform.window->WaitForNextFrame(); }
    /// The world's gravity along y (units per second squared).
    float Gravity() const { return gravity; }

private:
    // A link is recorded, then opened by the platform's opener when it has one.
    class RecordingOpener : public Engine::UrlOpener {
    public:
        RecordingOpener(Engine::NullUrlOpener& recorder, const Platform& platform) : recorder(recorder), platform(platform) {}
        void Open(std::string_view url) override {
            recorder.Open(url);
            if (platform.urlOpener != nullptr) platform.urlOpener->Open(url);
        }

    private:
        Engine::NullUrlOpener& recorder;
        const Platform& platform;
    };

    Engine::Clock clock;
    Engine::Device device;
    std::unique_ptr<Engine::PreferenceStore> store;
    Engine::Resources resources;
    Engine::AssetRegistry assets;
    Engine::TweenEngine tweens;
    Platform platform;
    Engine::NullUrlOpener urlRecorder;
    RecordingOpener urlOpener;
    // The network outlives the scene: the adverts the manager holds are released first.
    Engine::AdNetwork ads;
    Engine::Scene scene;
    std::unique_ptr<Engine::PhysicsWorld> physics;
    Scene::ButtonDirectory buttons;
    std::unique_ptr<Scene::AdOverlay> adOverlay;
    std::unique_ptr<Engine::InputSystem> input;
    Engine::InputQueue events;
    std::string pendingScreenshot;
    bool screenshotsWritten = true;
    bool lastScreenshotWritten = true;
    std::unique_ptr<Engine::FrameLoop> loop;
    Kiv::Application::Controller* controller = nullptr;
    float gravity = 0.0f;
};

}  // namespace App
