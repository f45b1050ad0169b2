#pragma once

#include "Engine/Backends/Null/MemoryPreferenceStore.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Vibrator.h"
#include "Support/NodeFixture.h"

namespace Tests {

/// A node fixture with an in-memory store, a clock, a device and a counting vibrator installed
/// for the framework's static families.
class StoreFixture : public NodeFixture {
public:
    StoreFixture() {
        services.store = &store;
        services.clock = &clock;
        services.device = &device;
        services.vibrator = &vibrator;
        Globals::Install(services);
    }
    // Uninstalled before the store and the clock below go away.
    ~StoreFixture() { Globals::Reset(); }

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
};

}  // namespace Tests
