#pragma once

#include "Engine/Backends/Null/MemoryPreferenceStore.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Device.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Platform/Application.h"
#include "Kiv/Platform/Vibration.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Kiv/Vibration.h"
#include "Support/NodeFixture.h"

namespace Tests {

/// A node fixture with an in-memory store, a clock, a device and a counting vibrator installed
/// for the framework's static families, and their remembered state forgotten on both ends.
class StoreFixture : public NodeFixture {
public:
    StoreFixture() {
        Kiv::Storage::Use(&store);
        Kiv::Times::Use(&clock);
        Kiv::Platform::Application::Use(&clock, &device);
        Kiv::Platform::Vibration::Use(&vibrator);
        Forget();
    }
    ~StoreFixture() {
        Forget();
        Kiv::Platform::Vibration::Use(nullptr);
        Kiv::Platform::Application::Use(nullptr, nullptr);
        Kiv::Times::Use(nullptr);
        Kiv::Storage::Use(nullptr);
    }

    /// Frames that also move the clock, as the frame loop does.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrame);
            Frames(1);
        }
    }

    Engine::MemoryPreferenceStore store;
    Engine::Clock clock;
    Engine::Device device;
    Engine::Vibrator vibrator;

private:
    static void Forget() {
        Kiv::Audio::Sound.Forget();
        Kiv::Audio::Music.Forget();
        Kiv::Audio::Music.UseScene(nullptr);
        Kiv::Vibration::Reset();
        Kiv::Platform::Vibration::Throttle() = Kiv::Platform::VibrationThrottle{};
    }
};

}  // namespace Tests
