/*
 * Binds the services that a game or test hands over to the static families that use them, and
 * unbinds them again. Install starts with Reset, so two installs never mix, and a family whose
 * service is null stays unbound. Reset drops the managers first, then the remembered audio and
 * vibration state and the service pointers, and ends with the random generator.
 */
#include "Services/Globals.h"

#include "Engine/Core/Random.h"
#include "Kiv/AssetLibrary.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Json.h"
#include "Kiv/Platform/Application.h"
#include "Kiv/Platform/Vibration.h"
#include "Kiv/Settings.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Kiv/TweenLibrary.h"
#include "Kiv/Vibration.h"
#include "Services/AdsManager.h"
#include "Services/VibrationUtils.h"

void Globals::Install(const Globals& services) {
    // I18NManager::Setup asserts that no instance exists, so installing over a used setup depends
    // on this reset.
    Reset();
    Kiv::Storage::Use(services.store);
    Kiv::Times::Use(services.clock);
    Kiv::Json::Use(services.resources);
    Kiv::Platform::Application::Use(services.clock, services.device);
    Kiv::TweenLibrary::Use(services.tweens);
    Kiv::AssetLibrary::Use(services.assets);
    Kiv::Platform::Vibration::Use(services.vibrator);
    Kiv::Audio::Music.UseScene(services.musicScene);
    // Setup only stores the language and loader; the dictionary is read at the first
    // I18NManager::Instance() call.
    if (services.language) I18NManager::Setup(services.language->system, services.language->loader);
    if (services.ads) AdsManager::Setup(*services.ads);
    if (services.seed) Engine::Random::Shared().Seed(*services.seed);
}

void Globals::Reset() {
    // The managers go first: their instances may still read the store or the clock.
    AdsManager::Reset();
    I18NManager::Reset();
    Kiv::Settings::ResetInstance();
    Kiv::Audio::Sound.Forget();
    Kiv::Audio::Music.Forget();
    Kiv::Audio::Music.UseScene(nullptr);
    Kiv::Vibration::Reset();
    Kiv::Platform::Vibration::Throttle() = Kiv::Platform::VibrationThrottle{};
    VibrationUtils::Throttle() = Kiv::Platform::VibrationThrottle{};
    Kiv::Platform::Vibration::Use(nullptr);
    Kiv::AssetLibrary::Use(nullptr);
    Kiv::TweenLibrary::Use(nullptr);
    Kiv::Platform::Application::Use(nullptr, nullptr);
    Kiv::Json::Use(nullptr);
    Kiv::Times::Use(nullptr);
    Kiv::Storage::Use(nullptr);
    // Assigning a new generator also discards the position reached in the old sequence, so
    // unseeded installs all start alike.
    Engine::Random::Shared() = Engine::Random{};
}
