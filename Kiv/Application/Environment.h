#pragma once

#include <cstdint>

#include "Kiv/Application/GameType.h"
#include "Kiv/Entity.h"

namespace Kiv::Application {

/// The state director: for each state it places the camera and the world, shows and hides the
/// screens and calls the participants in a fixed order; it runs the per-frame update of the two
/// playing states, freezes and thaws the world, and decides what follows a loss or a win.
class Environment : public Entity {
public:
    /// Root of the world scenery; back at the origin whenever a game is prepared.
    Node* parent = nullptr;
    /// A full-screen fade layer the screens use for their transitions.
    Node* foreground = nullptr;
    /// The current colour scheme, 0..6.
    int32_t colorIndex = 0;

    // One per state the controller enters.
    virtual void OnMenu();
    virtual void OnReady();
    virtual void OnGame();
    virtual void OnFinish();
    virtual void OnRevive();
    virtual void OnStore();
    virtual void OnMore();
    virtual void OnWheel();
    virtual void OnPromotion();
    virtual void OnLose();
    virtual void OnWin();

    virtual void OnPause();
    virtual void OnResume();
    virtual void UpdateMenu();
    virtual void UpdateGame();
    virtual void ChangeGameType(GameType type);

    /// The counter beat the best score / a mission completed: the matching banner.
    virtual void OnBest();
    virtual void OnMissionComplete();
    /// A new world: the next colour scheme (3 and 5 skipped on the winter track), every pool
    /// emptied, the scheme applied at once.
    virtual void Reset();

    // Scenery: the skins shown in the current game, the colour scheme, the speed streaks.
    virtual void UpdateIndexes() {}
    virtual void UpdateColor(bool animated) { (void)animated; }
    virtual void UpdateParticles() {}

private:
    void Prepare();
    void AfterLoss();
    void AfterWin();
    /// By the current mission: its reward popup when complete, FINISH while in progress.
    void FinishByMission();
    void ShowFinishWithInterstitial();
};

}  // namespace Kiv::Application
