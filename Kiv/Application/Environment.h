#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"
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

    /// The skins selected in the store, and the ones shown in this game (2001 draws a random owned one).
    struct Index {
        int32_t selectBall = 0;
        int32_t selectPlate = 0;
        int32_t ball = 0;
        int32_t plate = 0;
    };
    Index index;
    /// Hue, saturation and value of each scheme's background (B) and element (F) colour; hues 0..1.
    float colorBHs[7] = {0.0f, 0.06666667f, 0.31666666f, 0.12777779f, 0.71944445f, 0.0f, 0.51944447f};
    float colorBSs[7] = {0.0f, 0.02f, 0.3f, 0.46f, 0.3f, 0.3f, 0.3f};
    float colorBVs[7] = {0.49f, 0.75f, 0.69f, 0.58f, 0.69f, 0.69f, 0.69f};
    float colorFHs[7] = {0.625f, 0.29166666f, 0.31944445f, 0.06666667f, 0.675f, 0.9611111f, 0.5638889f};
    float colorFSs[7] = {0.14f, 0.41f, 0.21f, 0.57f, 0.28f, 0.46f, 0.28f};
    float colorFVs[7] = {0.37f, 0.65f, 0.35f, 0.55f, 0.51f, 0.47f, 0.51f};
    /// The winter snow is playing.
    bool hasSnowPlay = false;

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

    /// The current scheme's background colour (also the fog), opaque.
    virtual Engine::Rgba GetBackgroundColor() const;
    /// The current scheme's element colour; with a hue, that hue at the scheme's saturation and value.
    virtual Engine::Rgba GetColor() const;
    virtual Engine::Rgba GetColor(float hue) const;
    /// Start / stop the winter snow.
    virtual void PlaySnow();
    virtual void StopSnow();

    // Scenery: the skins shown in the current game, the colour scheme, the speed streaks.
    virtual void UpdateIndexes() {}
    virtual void UpdateColor(bool animated) { (void)animated; }
    virtual void UpdateParticles() {}

private:
    void Prepare();
    /// The ball was lost or reached the finish: settle the run, then the follow-up 0.1 s later.
    void EndRun(bool won);
    void AfterLoss();
    void AfterWin();
    /// By the current mission: its reward popup when complete, FINISH while in progress.
    void FinishByMission();
    void ShowFinishWithInterstitial();
};

}  // namespace Kiv::Application
