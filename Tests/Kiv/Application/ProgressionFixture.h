#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Fatal.h"
#include "Engine/Platform/Resources.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Application/Screens/Store.h"
#include "Kiv/Json.h"
#include "Kiv/Storage.h"
#include "Support/StoreFixture.h"

namespace Tests {

/// A controller without its start sequence or per-frame driving, whose state changes are only
/// recorded (the director is not part of these scenes).
class RecordingController : public Kiv::Application::Controller {
public:
    std::vector<Kiv::Application::State> changes;
    void OnStart() override {}
    void Tick() override {}
    void ChangeState(Kiv::Application::State next, int32_t) override {
        if (next == Kiv::Application::State::NONE) next = p;
        if (next == state) return;
        p = state;
        state = next;
        changes.push_back(next);
    }
};

/// The director, reduced to counting the mission notifications it is asked for.
class CountingEnvironment : public Kiv::Application::Environment {
public:
    int missionCompletes = 0;
    void OnStart() override {}
    void Tick() override {}
    void OnMissionComplete() override { ++missionCompletes; }
};

/// The counter, reduced to its gems: nothing loaded, saves counted.
class GemCounter : public Kiv::Application::Counter {
public:
    int saves = 0;
    void OnStart() override {}
    void Tick() override {}
    void OnCurrency(int32_t value) override { values.currency += value; }
    void Save() override { ++saves; }
};

class CountingStoreScreen : public Kiv::Application::Screens::Store {
public:
    int contents = 0;
    void OnContent() override { ++contents; }
};

/// A progression scene: a controller wired with a director, a counter, the mission and store
/// controllers, the store screen and the unlock and mission reward popups. The catalogue comes
/// from the game's resources unless a test points Kiv::Json at another folder before Start.
class ProgressionFixture : public StoreFixture {
public:
    using Item = Kiv::Application::Misc::Item;
    using Mission = Kiv::Application::Misc::Mission;
    using State = Kiv::Application::State;

    ProgressionFixture() : resources(STAIRFALL_SOURCE_DIR "/Resources") {
        services.resources = &resources;
        services.language = Globals::Language{"en", [](const std::string&) { return std::optional<std::string>(""); }};
        Globals::Install(services);
        controller = Add<RecordingController>("controller");
        environment = Add<CountingEnvironment>("environment");
        counter = Add<GemCounter>("counter");
        storeScreen = Add<CountingStoreScreen>("screens.store");
        unlockIndex = Add<Kiv::Application::Popups::UnlockIndex>("unlock.index");
        unlockRandom = Add<Kiv::Application::Popups::UnlockRandom>("unlock.random");
        unlockNewBall = Add<Kiv::Application::Popups::UnlockNewBall>("unlock.newBall");
        missionReward = Add<Kiv::Application::Popups::CurrencyMission>("currency.mission");
        controller->environment = environment;
        controller->counter = counter;
        controller->screens.store = storeScreen;
        controller->popups.unlock = {unlockIndex, unlockRandom, unlockNewBall};
        controller->popups.currency.mission = missionReward;
    }
    ~ProgressionFixture() { Globals::Reset(); }

    /// A new object carrying T; entities and popups get the controller.
    template <typename T>
    T* Add(const std::string& name) {
        T* part = scene.CreateObject(name)->Add<T>();
        if constexpr (requires { part->controller; }) part->controller = controller;
        return part;
    }

    /// Creates the mission and store controllers and sets every pending object up (their
    /// OnStart runs now, after the wiring, as the scene builder does).
    void Start() {
        missions = Add<Kiv::Application::ControllerMissions>("controllers.mission");
        store = Add<Kiv::Application::ControllerStore>("controllers.store");
        controller->controllers.mission = missions;
        controller->controllers.store = store;
        scene.InitializePending();
        controller->Create(true);
    }

    /// Makes `next` the state entered from the current one, as the controller records it.
    void Enter(State next) {
        controller->p = controller->state;
        controller->state = next;
    }

    /// One finished run: GAME is entered (the missions count it), `during` feeds the run's events,
    /// the ball is lost and FINISH is entered (the missions close the run).
    template <typename During>
    void PlayRun(During during) {
        Enter(State::GAME);
        missions->OnGame();
        during();
        Enter(State::LOSE);
        Enter(State::FINISH);
        missions->OnFinish();
    }
    void PlayRun() {
        PlayRun([] {});
    }

    /// Writes the stored record of mission `index` (the first start of that number then loads it).
    void StoreMission(int32_t index, Mission::Type type, Mission::Behaviour behaviour, int32_t complete,
                      int32_t games = 0) {
        const std::string key = "missions." + std::to_string(index);
        Kiv::Storage::SetInt(key, 1);
        Kiv::Storage::SetInt(key + ".type", static_cast<int32_t>(type));
        Kiv::Storage::SetInt(key + ".behaviour", static_cast<int32_t>(behaviour));
        Kiv::Storage::SetInt(key + ".state", static_cast<int32_t>(Mission::State::NORMAL));
        Kiv::Storage::SetInt(key + ".values.complete", complete);
        Kiv::Storage::SetInt(key + ".values.games", games);
        for (const char* zero : {".values.start", ".values.plays", ".values.attempts"})
            Kiv::Storage::SetInt(key + zero, 0);
        Kiv::Storage::SetInt(key + ".values.currency", 30);
    }

    int32_t Stored(const std::string& key) const { return Kiv::Storage::GetInt(key, -1); }
    int32_t StoredItemState(Item::Type type, int32_t index) const {
        return Stored("store.element." + std::to_string(static_cast<int32_t>(type)) + "." + std::to_string(index) +
                      ".state");
    }
    Mission& CurrentMission() const { return *missions->GetCurrentMission(); }
    Item& ItemAt(Item::Type type, int32_t index) const {
        Item* item = store->GetItemByIndex(type, index);
        KIV_ASSERT(item != nullptr, "ProgressionFixture: the catalogue has no item %d of type %d", index,
                   static_cast<int32_t>(type));
        return *item;
    }

    Engine::Resources resources;
    RecordingController* controller = nullptr;
    CountingEnvironment* environment = nullptr;
    GemCounter* counter = nullptr;
    CountingStoreScreen* storeScreen = nullptr;
    Kiv::Application::Popups::UnlockIndex* unlockIndex = nullptr;
    Kiv::Application::Popups::UnlockRandom* unlockRandom = nullptr;
    Kiv::Application::Popups::UnlockNewBall* unlockNewBall = nullptr;
    Kiv::Application::Popups::CurrencyMission* missionReward = nullptr;
    Kiv::Application::ControllerMissions* missions = nullptr;
    Kiv::Application::ControllerStore* store = nullptr;
};

}  // namespace Tests
