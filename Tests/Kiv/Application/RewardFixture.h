#pragma once

#include <cmath>
#include <cstdint>

#include "Engine/Input/PointerReceiver.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Storage.h"
#include "Kiv/Times.h"
#include "Support/AppFixture.h"

namespace Tests {

/// The whole game, with the few moves the reward screens' tests make: taps as the driver
/// delivers them, waits in seconds, and a store with nothing left to win.
class RewardFixture : public AppFixture {
public:
    /// 2026-12-25 00:00:00 on the game clock.
    static constexpr int64_t kMidnight = 1798156800;
    static constexpr int64_t kDay = 86400;

    explicit RewardFixture(int64_t clock = kMidnight + 12 * 3600) : AppFixture(clock) {}

    /// A tap on a button a player could press now; false (and nothing happens) otherwise.
    static bool Tap(Kiv::Entities::Button* button) {
        if (!Live(button)) return false;
        static_cast<Engine::PointerReceiver*>(button)->OnPointerClick({});
        return true;
    }
    static bool Shown(const Kiv::Entities::Button* button) { return button->gameObject->ActiveInHierarchy(); }
    static bool Live(const Kiv::Entities::Button* button) { return Shown(button) && button->IsInteractable(); }

    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    int32_t Gems() { return C().counter->values.currency; }

    /// Owns every locked skin of both kinds.
    void OwnEverySkin() {
        for (const auto& group : C().controllers.store->GetTypes())
            for (auto* category : group)
                for (Kiv::Application::Misc::Item& item : *category)
                    if (!item.IsOwned() && item.action == Kiv::Application::Misc::Item::Action::NONE)
                        item.ChangeState(&C(), Kiv::Application::Misc::Item::State::NORMAL, false);
    }
};

}  // namespace Tests
