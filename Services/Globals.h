#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/AdsSetup.h"
#include "Services/I18NManager.h"

namespace Engine {
class AssetRegistry;
class Clock;
struct Device;
class PreferenceStore;
class Resources;
class Scene;
class TweenEngine;
class Vibrator;
}  // namespace Engine

/// The services behind the framework's and the game's static families (Storage, Times, Json,
/// Platform::Application, TweenLibrary, AssetLibrary, Platform::Vibration, the music switch's
/// scene, I18NManager, AdsManager, the shared random generator). The game installs them once at
/// start-up and resets them when it ends; a test fixture installs the few it has the same way.
/// Nothing is owned: every service must outlive the install.
struct Globals {
    /// The system language and the loader of dictionaries that I18NManager::Setup gets.
    struct Language {
        std::string system{};
        I18NManager::TextLoader loader{};
    };

    Engine::PreferenceStore* store = nullptr;
    /// Times and Platform::Application read it.
    const Engine::Clock* clock = nullptr;
    Engine::Device* device = nullptr;
    const Engine::Resources* resources = nullptr;
    Engine::TweenEngine* tweens = nullptr;
    Engine::AssetRegistry* assets = nullptr;
    Engine::Vibrator* vibrator = nullptr;
    /// The scene whose sources the music switch pauses and resumes.
    Engine::Scene* musicScene = nullptr;
    std::optional<Language> language{};
    std::optional<AdsSetup> ads{};
    /// Seeds the shared generator; without it the generator starts from its default seed.
    std::optional<uint64_t> seed{};

    /// Resets everything, then installs what is set here (a null service stays uninstalled).
    static void Install(const Globals& services);
    /// Uninstalls every service and forgets every remembered state: the audio and vibration
    /// switches, both vibration throttles, the localisation and advertising instances, the
    /// settings instance, and the shared generator back at its default seed.
    static void Reset();
};
