#include "Kiv/Application/ControllerMissions.h"

#include "Engine/Core/Fatal.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Math.h"
#include "Kiv/Storage.h"

namespace Kiv::Application {

namespace {

constexpr int32_t kMostMissions = 1000000;

}  // namespace

void ControllerMissions::OnStart() {
    Entity::OnStart();
    // Read within what a player could reach, so the next numbers never overflow.
    const int32_t done = Math::Range(Storage::GetInt("missions.index", 0), 0, kMostMissions);
    skipped = Math::Range(Storage::GetInt("missions.skipped", 0), 0, done);
    mission = std::make_unique<Misc::Mission>(controller, done + 1);
}

Misc::Mission& ControllerMissions::Current() const {
    KIV_ASSERT(mission != nullptr, "ControllerMissions: no current mission before OnStart; initialise the node first");
    return *mission;
}

bool ControllerMissions::InGame() const {
    KIV_ASSERT(controller != nullptr, "ControllerMissions: controller is not wired in the scene");
    return controller->state == State::GAME;
}

void ControllerMissions::OnMenu() { Current().OnMenu(); }

void ControllerMissions::OnGame() { Current().OnGame(); }

void ControllerMissions::OnFinish() {
    Current().OnFinish();
    if (mission->state == Misc::Mission::State::COMPLETE) NextMission();
}

void ControllerMissions::OnCurrency(int32_t value) {
    if (InGame()) Current().OnCurrency(value);
}

void ControllerMissions::OnScore(int32_t value) {
    if (InGame()) Current().OnScore(value);
}

void ControllerMissions::OnJump(int32_t value) {
    if (InGame()) Current().OnJump(value);
}

void ControllerMissions::OnBoost(int32_t value) {
    if (InGame()) Current().OnBoost(value);
}

void ControllerMissions::NextMission() {
    // The old mission's delayed end-of-run commit would outlive it: run it now.
    Current().FinishPendingCommit();
    mission = std::make_unique<Misc::Mission>(controller, Math::AddSaturated(mission->index, 1));
    Save();
}

void ControllerMissions::SkipMission() {
    skipped += 1;
    NextMission();
}

void ControllerMissions::ClaimReward() {
    KIV_ASSERT(controller->counter != nullptr, "ControllerMissions.ClaimReward: controller->counter is not wired");
    Counter& counter = *controller->counter;
    counter.OnCurrency(Current().values.currency);
    // The stored number moves past this mission in the same commit as the gems: a game closed
    // or killed before the next mission is made starts with that next one and pays nothing again.
    Storage::SetInt("missions.index", GetCurrentMissionIndex());
    Storage::SetInt("missions.skipped", skipped);
    counter.Save();
}

void ControllerMissions::Save() {
    Storage::SetInt("missions.index", GetCurrentMissionIndex() - 1);
    Storage::SetInt("missions.skipped", skipped);
    Storage::Save();
}

Misc::Mission* ControllerMissions::GetCurrentMission() const { return mission.get(); }

int32_t ControllerMissions::GetCurrentMissionIndex() const { return Current().GetIndex(); }

std::string ControllerMissions::GetCurrentMissionDescription() const { return Current().GetDescription(); }

int32_t ControllerMissions::GetCompleteMissions() const { return GetCurrentMissionIndex() - skipped - 1; }

}  // namespace Kiv::Application
