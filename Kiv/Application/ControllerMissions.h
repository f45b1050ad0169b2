#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Entity.h"

namespace Kiv::Application {

/// Owns the current mission, forwards the game's events to it and moves on to the next number.
class ControllerMissions : public Entity {
public:
    /// The current mission; replaced by a new object on NextMission.
    std::unique_ptr<Misc::Mission> mission;
    /// Missions skipped so far ("missions.skipped").
    int32_t skipped = 0;

    /// Loads the stored mission number (generating mission 1 on a first start).
    void OnStart() override;

    virtual void OnMenu();
    virtual void OnGame();
    /// Closes the run; a COMPLETE mission is then replaced by the next number.
    virtual void OnFinish();
    /// The run's events; dropped unless the controller's state is GAME.
    virtual void OnCurrency(int32_t value);
    virtual void OnScore(int32_t value);
    virtual void OnJump(int32_t value);
    virtual void OnBoost(int32_t value);
    /// Replaces the mission by number index + 1 (generated or loaded), then Save.
    virtual void NextMission();
    /// Counts a skip (pays nothing), then NextMission.
    virtual void SkipMission();
    /// Credits the current mission's gems and records it as done, both in one save.
    virtual void ClaimReward();
    /// Stores the current number and the skips, and flushes the preferences.
    virtual void Save();
    virtual Misc::Mission* GetCurrentMission() const;
    virtual int32_t GetCurrentMissionIndex() const;
    virtual std::string GetCurrentMissionDescription() const;
    /// Missions actually completed: skipped ones excluded.
    virtual int32_t GetCompleteMissions() const;

private:
    Misc::Mission& Current() const;
    bool InGame() const;
};

}  // namespace Kiv::Application
