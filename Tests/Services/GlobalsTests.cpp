/*
 * Checks that one set of services leaves nothing behind for the next. A Session builds and
 * installs a full set and resets the globals when it goes out of scope; UseEverything changes the
 * states that are remembered between calls. The tests let one such session end, then look either
 * at a second one, which must start fresh, or at the bare globals, where using a service has to
 * stop the program with a message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Backends/Null/MemoryPreferenceStore.h"
#include "Engine/Backends/Null/NullUrlOpener.h"
#include "Engine/Core/Random.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Vibrator.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tween/TweenEngine.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Platform/Vibration.h"
#include "Kiv/Settings.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Kiv/TweenLibrary.h"
#include "Kiv/Vibration.h"
#include "Services/AdsManager.h"
#include "Services/Globals.h"
#include "Services/VibrationUtils.h"

namespace {

using Switch = Kiv::Audio::AudioSwitch::State;

// One user of the globals: a full set of services, with the settings object placed.
struct Session {
    // The members below are constructed before this body runs, so their addresses can already be
    // handed out here.
    explicit Session(const char* language) {
        Globals services;
        services.store = &store;
        services.clock = &clock;
        services.device = &device;
        services.tweens = &tweens;
        services.vibrator = &vibrator;
        services.musicScene = &scene;
        // The loader accepts whatever name it is asked for, so a language can be chosen without
        // dictionary files.
        services.language =
            Globals::Language{language, [](const std::string&) { return std::optional<std::string>(""); }};
        services.ads = AdsSetup{&scene, &clock, &network, &urlOpener, AdsConfig{}};
        Globals::Install(services);
        // Without a placed settings object Kiv::Settings::GetInstance stops the program.
        scene.CreateObject("settings")->Add<Kiv::Settings>();
        scene.InitializePending();
    }
    // Runs before the members are destroyed, so no global is left pointing at a service that is
    // gone.
    ~Session() { Globals::Reset(); }

    Engine::MemoryPreferenceStore store;
    Engine::Clock clock;
    Engine::Device device;
    Engine::TweenEngine tweens;
    Engine::Vibrator vibrator;
    Engine::AdNetwork network;
    Engine::NullUrlOpener urlOpener;
    // Last in the list and so destroyed first, while the clock, network and other services its
    // objects may use still exist.
    Engine::Scene scene;
};

// Leaves a mark in every remembered state: switches loaded, pulses sent, draws taken, the
// localisation and advertising instances made.
void UseEverything(Session& s) {
    // Each stored 1 gives the opposite of what an empty store gives: sound and music go off,
    // vibration goes on. A switch remembered by mistake would therefore show in the second
    // session.
    s.store.SetInt("states.sound", 1);
    s.store.SetInt("states.music", 1);
    s.store.SetInt("states.vibration", 1);
    EXPECT_EQ(Kiv::Audio::Sound.GetState(), Switch::DISABLE);
    EXPECT_EQ(Kiv::Audio::Music.GetState(), Switch::DISABLE);
    EXPECT_EQ(Kiv::Vibration::GetState(), Kiv::Vibration::State::ENABLE);
    // The throttles' last pulse time starts at 0, so the clock must move on for a pulse to leave a
    // time that differs from it. The two vibration calls keep separate throttles, and both pulses
    // count.
    s.clock.Advance(5.0);
    Kiv::Platform::Vibration::Vibrate(Kiv::Vibration::Style::LIGHT);
    VibrationUtils::Vibrate();
    EXPECT_EQ(s.vibrator.Count(), 2);
    // Moves the shared generator off its starting point, so the comparison with a fresh one later
    // proves that it was seeded again.
    Engine::Random::Shared().NextBits();
    EXPECT_EQ(I18NManager::Instance().language, "German");
    AdsManager::Instance();
}

}  // namespace

TEST(Globals, ASecondUserStartsFromNothingTheFirstLeft) {
    {
        Session first("de");
        UseEverything(first);
    }
    Session second("ru");
    EXPECT_EQ(Kiv::Audio::Sound.GetState(), Switch::ENABLE) << "read again from the new store";
    EXPECT_EQ(Kiv::Audio::Music.GetState(), Switch::ENABLE);
    EXPECT_EQ(Kiv::Vibration::GetState(), Kiv::Vibration::State::DISABLE);
    EXPECT_EQ(Kiv::Platform::Vibration::Throttle().lastVibration, 0.0f);
    EXPECT_EQ(VibrationUtils::Throttle().lastVibration, 0.0f);
    EXPECT_EQ(Engine::Random::Shared().NextBits(), Engine::Random{}.NextBits()) << "back at the default seed";
    EXPECT_EQ(I18NManager::Instance().language, "Russian");
    EXPECT_EQ(&Kiv::TweenLibrary::Get(), &second.tweens);
    // Set on the second session's clock, so the matching time proves that Kiv::Times reads this
    // clock and not the first one.
    second.clock.SetWallSeconds(1798014615);
    EXPECT_EQ(Kiv::Times::Now(), 1798014615);
    EXPECT_EQ(&AdsManager::Instance().gameObject->GetScene(), &second.scene);
}

TEST(Globals, AGivenSeedStartsTheSharedGenerator) {
    Globals::Install({.seed = 42});
    EXPECT_EQ(Engine::Random::Shared().NextBits(), Engine::Random(42).NextBits());
    Globals::Reset();
}

// Googletest runs suites whose names end in DeathTest before the others. Each statement below
// stops a child process only, so the checks do not affect one another.
TEST(GlobalsDeathTest, AfterTheResetNothingIsInstalled) {
    {
        Session used("de");
        UseEverything(used);
    }
    EXPECT_DEATH(Kiv::Storage::GetInt("values.level"), "Kiv::Storage::Use");
    EXPECT_DEATH(Kiv::Times::Now(), "Kiv::Times::Use");
    EXPECT_DEATH(Kiv::TweenLibrary::Get(), "TweenLibrary");
    EXPECT_DEATH(Kiv::Settings::GetInstance(), "Settings instance does not created");
    EXPECT_DEATH(I18NManager::Instance(), "before I18NManager::Setup");
    EXPECT_DEATH(AdsManager::Instance(), "before AdsManager::Setup");
}
