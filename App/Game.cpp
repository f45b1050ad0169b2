/*
 * Wires one run of the game together and fixes the order of work within a frame. Construction
 * builds everything on headless services with store writes held back; Attach then swaps in the
 * real platform and lets the writes through. The global services point at members of the Game, so
 * they are installed before the scene is built and reset when the Game goes. Each frame passes
 * through the stages set up here: events, physics and tweens, then effects, sound, adverts,
 * drawing and presenting.
 */
#include "App/Game.h"

#include <random>

#include "Engine/Backends/Sqlite/SqlitePreferenceStore.h"
#include "Engine/Backends/Bullet/BulletPhysicsWorld.h"
#include "Engine/Core/Fatal.h"
#include "Engine/Render/Effects.h"
#include "Engine/Platform/PreferencePath.h"
#include "Engine/Platform/ResourceRoot.h"
#include "Engine/Platform/SystemLanguage.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Json.h"
#include "Kiv/Platform/Vibration.h"
#include "Scene/BackKey.h"
#include "Scene/BallShadow.h"
#include "Scene/GameScene.h"
#include "Scene/SceneValuesCheck.h"
#include "Services/Globals.h"

namespace App {

namespace {

uint64_t SeedFor(const Options& options) {
    // A given seed is used as it is, zero included, so a run can be repeated.
    if (options.seed) return *options.seed;
    std::random_device device;
    // Two draws fill the upper and lower halves of the 64 bits.
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

std::string Game::LanguageFor(const Options& options) {
    if (!options.lang.empty()) return options.lang;
    return Engine::SdlSystemLanguage().PreferredLanguage();
}

std::string Game::StorePathFor(const Options& options) {
    return options.prefs.empty() ? Engine::DefaultPreferencePath() : options.prefs;
}

Game::Game(const Options& options, Platform runPlatform) : Game(options, LanguageFor(options), StorePathFor(options)) {
    Attach(std::move(runPlatform));
}

Game::Game(const Options& options, const std::string& language, const std::string& storePath)
    : store(std::make_unique<Engine::SqlitePreferenceStore>(storePath)),
      resources(Engine::DefaultResourceRoot()),
      assets(resources),
      platform(Platform::Headless()),
      urlOpener(urlRecorder, platform) {
    // Nothing reaches the medium until the game has a platform to start on.
    store->HoldSaves(true);
    // Set before the services are installed and the scene is built, so both start from the chosen
    // time.
    if (options.clock) clock.SetWallSeconds(*options.clock);

    Globals services;
    services.store = store.get();
    services.clock = &clock;
    services.device = &device;
    services.resources = &resources;
    services.tweens = &tweens;
    services.assets = &assets;
    // Points into the headless platform, which Attach replaces; Attach must therefore hand over
    // the new vibrator.
    services.vibrator = platform.vibrator.get();
    services.musicScene = &scene;
    services.language = Globals::Language{language, [this](const std::string& name) {
        Engine::Resource resource = resources.Load(name, {".txt"});
        return resource ? std::optional<std::string>(std::move(resource.content)) : std::nullopt;
    }};
    services.ads = AdsSetup{&scene, &clock, &ads, &urlOpener, AdsConfig{}};
    services.seed = SeedFor(options);
    // Must come before the scene values are read and the scene is built, as that code reaches the
    // services through the globals.
    Globals::Install(services);

    const auto values = Kiv::Json::Get<Scene::SceneValues>("scene");
    Scene::CheckSceneValues(values);
    physics = std::make_unique<Engine::BulletPhysicsWorld>(scene);
    gravity = values.gravity;
    physics->SetGravity(Engine::Vec3(0.0f, gravity, 0.0f));
    controller = Scene::BuildGameScene(scene, values, buttons, assets);
    Scene::AttachBallShadow(scene, controller->environment->parent->gameObject, controller->character->gameObject,
                            *physics, assets);
    adOverlay = std::make_unique<Scene::AdOverlay>(scene, scene.Find("Canvas"), ads, buttons);

    input = std::make_unique<Engine::InputSystem>(scene, &device);
    input->onBack = [this] { Scene::BackKey(*controller, buttons).Press(); };
    input->onFullscreen = [this] { platform.window->ToggleFullscreen(); };
    input->onPause = [this] {
        // The pause key acts only in GAME; in other states it does nothing.
        if (controller->state == Kiv::Application::State::GAME) controller->Pause();
    };
    // The arrows steer a run in play; over every other screen, and over the pause popup, they
    // move the focus between its buttons.
    input->arrowsSteer = [this] {
        const Kiv::Application::State state = controller->state;
        return (state == Kiv::Application::State::GAME || state == Kiv::Application::State::READY) &&
               !controller->IsPause();
    };

    Engine::FrameStages stages;
    // The lambdas reach the platform through `this` at each call, so they use the attached one
    // although they were made before it.
    stages.events = [this](float unscaled) {
        platform.window->Pump(events);
        input->Handle(events, platform.window->PixelSize(), unscaled);
    };
    stages.physics = physics.get();
    stages.tweens = &tweens;
    stages.frozen = [this] { return ads.PausesApp(); };
    stages.present = [this](float unscaled) {
        Engine::Effects::Advance(scene, unscaled);
        platform.audio->Update(scene, unscaled);
        // Adverts move on before the overlay is updated and the scene drawn, so the picture shows
        // this frame's advert state.
        ads.Update(unscaled);
        adOverlay->Update();
        platform.graphics->Draw(scene);
        if (!pendingScreenshot.empty()) {
            lastScreenshotWritten = platform.graphics->Screenshot(pendingScreenshot);
            // One failure keeps this false for the rest of the run, while `lastScreenshotWritten`
            // tells only of the latest request.
            screenshotsWritten = lastScreenshotWritten && screenshotsWritten;
            pendingScreenshot.clear();
        }
        platform.window->Present();
    };
    loop = std::make_unique<Engine::FrameLoop>(scene, clock, std::move(stages));
}

// Runs before the members are destroyed, so the globals do not outlive the services they point at.
Game::~Game() { Globals::Reset(); }

void Game::Attach(Platform attached) {
    KIV_ASSERT(clock.FrameCount() == 0, "Game::Attach after %lld frames; attach the platform before the first frame",
               static_cast<long long>(clock.FrameCount()));
    platform = std::move(attached);
    Kiv::Platform::Vibration::Use(platform.vibrator.get());
    device.screenSize = platform.window->PixelSize();
    // The hold is lifted first, so that the save after it can reach the store.
    store->HoldSaves(false);
    store->Save();
}

void Game::Frame(double delta) { loop->RunFrame(delta); }

// Handles the event at once, in a queue of its own and with no time passing, instead of waiting
// for the next frame.
void Game::Inject(const Engine::InputEvent& event) {
    Engine::InputQueue single;
    single.Push(event);
    input->Handle(single, platform.window->PixelSize(), 0.0f);
}

// Saves but destroys nothing, so the clock and state can still be read afterwards.
void Game::Shutdown() {
    store->Save();
    platform.SaveWindowState();
}

}  // namespace App
