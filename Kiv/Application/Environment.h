#pragma once

#include <array>
#include <cstdint>

#include "Engine/Core/Function.h"
#include "Engine/Core/MathTypes.h"
#include "Engine/Render/RenderSettings.h"
#include "Kiv/Application/GameType.h"
#include "Kiv/Entity.h"

namespace Engine {
class SoundSource;
}

namespace Kiv::Application::Entities {
class Streaks;
}

namespace Kiv::Application {

/// The state director: for each state it places the camera and the world, shows and hides the
/// screens and calls the participants in a fixed order; it runs the per-frame update of the two
/// playing states, freezes and thaws the world, and decides what follows a loss or a win.
/// It also owns the look of the world: seven colour schemes, the skins shown in the current game,
/// the speed streaks and the winter snow.
class Environment : public Entity {
public:
    /// The two music sources the screens fade in and out.
    struct Audio {
        Engine::SoundSource* menu = nullptr;
        Engine::SoundSource* game = nullptr;
    };
    /// Store items: the selected ones and those shown in this game (2001 selected means a
    /// random owned skin each game).
    struct Index {
        int32_t selectBall = 0;
        int32_t selectPlate = 0;
        int32_t ball = 0;
        int32_t plate = 0;
    };
    /// Plays (true) or stops (false) the snow emitter; may be empty when the scene has none.
    using SnowSwitch = Engine::Function<void(bool), 32>;
    /// True while the ball is boosting; empty counts as never.
    using BoostQuery = Engine::Function<bool(), 32>;

    static constexpr int32_t kSchemes = 7;
    using SchemeValues = std::array<float, kSchemes>;

    /// Root of the world scenery; back at the origin whenever a game is prepared.
    Node* parent = nullptr;
    /// A full-screen fade layer the screens use for their transitions.
    Node* foreground = nullptr;
    /// A full-screen backdrop between the world and the screens; screens fade it.
    Node* background = nullptr;
    Audio audio;
    /// The current colour scheme, 0..6.
    int32_t colorIndex = 0;
    /// Hue (0..1), saturation and value of each scheme's background (camera clear and fog) colour;
    /// the scene's tuning values give them.
    SchemeValues colorBHs{};
    SchemeValues colorBSs{};
    SchemeValues colorBVs{};
    /// Hue, saturation and value of each scheme's element colour (carried by the control's node).
    SchemeValues colorFHs{};
    SchemeValues colorFSs{};
    SchemeValues colorFVs{};
    Index index;
    /// The snow is playing.
    bool hasSnowPlay = false;
    SnowSwitch snowParticle;
    /// The speed streaks on the main camera.
    Entities::Streaks* streaks = nullptr;
    /// Whether the ball is boosting: a fifth of the streaks turn yellow then.
    BoostQuery ballBoost;
    /// The world's fog colour: the main camera's background colour of this frame.
    Engine::Rgba fogColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// The scene's light and fog settings the fog colour goes to (scene description; may be null).
    Engine::RenderSettings* renderSettings = nullptr;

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

    /// The current scheme's background colour (alpha 1).
    virtual Engine::Rgba GetBackgroundColor() const;
    /// The current scheme's element colour (alpha 1).
    Engine::Rgba GetColor() const;
    /// Hue `h` (0..1) with the current scheme's element saturation and value.
    Engine::Rgba GetColor(float h) const;
    /// The selected skins from the store, drawing a random owned one for the random item.
    virtual void UpdateIndexes();
    /// Applies the current scheme to the camera background and the control's colour (alpha 0):
    /// over 5 s when `animated`, else at once, cutting off a running change.
    virtual void UpdateColor(bool animated);
    /// Every GAME frame: streaks past the camera, one per 50 units/s of the ball's fastest
    /// axis (vertical or forward) above 50, at most six a frame.
    virtual void UpdateParticles();
    /// Start / stop the snow of the winter track; each only once.
    virtual void PlaySnow();
    virtual void StopSnow();
    /// Fog follows the camera background, also while it animates.
    void Tick() override;

private:
    /// The last background colour converted, and the scheme values it came from.
    struct BackgroundCache {
        bool valid = false;
        int32_t index = 0;
        float h = 0.0f, s = 0.0f, v = 0.0f;
        Engine::Rgba color{};
    };
    mutable BackgroundCache backgroundCache;

    void Prepare();
    /// Hides the game-over, revive, store, settings, wheel and calendar screens that are shown:
    /// the home screen and a new run each take the screen alone.
    void HideOtherScreens();
    /// The ball was lost or reached the finish: settle the run, then the follow-up 0.1 s later.
    void EndRun(bool won);
    void AfterLoss();
    void AfterWin();
    /// By the current mission: its reward popup when complete, FINISH while in progress.
    void FinishByMission();
    void ShowFinishWithInterstitial();
};

}  // namespace Kiv::Application
