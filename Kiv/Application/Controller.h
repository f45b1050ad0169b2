#pragma once

#include <cstdint>

#include "Engine/Core/MathTypes.h"
#include "Kiv/Application/GameType.h"
#include "Kiv/Application/State.h"
#include "Kiv/Controllers/Controller.h"

namespace Kiv {
class Node;
}

namespace Kiv::Application {

class Control;
class ControllerApplications;
class ControllerMissions;
class ControllerNotifications;
class ControllerStore;
class Counter;
class Elements;
class Environment;
class Generator;

namespace Entities {
class Character;
}

namespace Screens {
class GameOver;
class Game;
class GameReady;
class GameRevive;
class GameWheel;
class Home;
class SettingUI;
class SignIn;
class Store;
}  // namespace Screens

namespace Popups {
class CurrencyMission;
class CurrencyPresent;
class CurrencyPromotion;
class Pause;
class Process;
class UnlockIndex;
class UnlockNewBall;
class UnlockRandom;
}  // namespace Popups

/// The root of the game: holds every main object (wired in the scene description), keeps the
/// current and previous state, and turns every state request into one call on the director.
class Controller : public Controllers::Controller {
public:
    struct Cameras {
        Node* parent = nullptr;
        Node* main = nullptr;
        Node* ui = nullptr;
    };
    struct Controllers {
        ControllerStore* store = nullptr;
        ControllerMissions* mission = nullptr;
        ControllerApplications* applications = nullptr;
        ControllerNotifications* notifications = nullptr;
    };
    struct Screens {
        Application::Screens::Home* menu = nullptr;
        Application::Screens::Game* game = nullptr;
        Application::Screens::GameReady* ready = nullptr;
        Application::Screens::GameOver* finish = nullptr;
        Application::Screens::GameRevive* revive = nullptr;
        Application::Screens::Store* store = nullptr;
        Application::Screens::SettingUI* more = nullptr;
        Application::Screens::GameWheel* wheel = nullptr;
        Application::Screens::SignIn* promotion = nullptr;
    };
    struct Currency {
        Popups::CurrencyMission* mission = nullptr;
        Popups::CurrencyPresent* present = nullptr;
        Popups::CurrencyPromotion* promotion = nullptr;
    };
    struct Unlock {
        Popups::UnlockIndex* index = nullptr;
        Popups::UnlockRandom* random = nullptr;
        Popups::UnlockNewBall* newBall = nullptr;
    };
    struct Popups {
        Application::Popups::Process* process = nullptr;
        Application::Popups::Pause* pause = nullptr;
        Currency currency;
        Unlock unlock;
    };

    /// The current track is built in slope mode (written by the track generator).
    bool isSlopeMode = false;
    /// The current track uses the winter scenery (written by the track generator).
    bool isChr = false;
    /// The plate colour while isChr.
    Engine::Rgba chrColor{1.0f, 1.0f, 1.0f, 1.0f};
    Cameras cameras;
    Controllers controllers;
    Entities::Character* character = nullptr;
    Control* control = nullptr;
    Counter* counter = nullptr;
    Generator* generator = nullptr;
    Environment* environment = nullptr;
    Elements* elements = nullptr;
    Screens screens;
    Popups popups;
    State state = State::NONE;
    /// The previous state.
    State p = State::NONE;

    // State entry handlers: each forwards to the director's operation of the same name.
    virtual void OnLose(int32_t parameter);
    virtual void OnMenu(int32_t parameter);
    virtual void OnReady(int32_t parameter);
    virtual void OnGame(int32_t parameter);
    virtual void OnFinish(int32_t parameter);
    virtual void OnRevive(int32_t parameter);
    virtual void OnStore(int32_t parameter);
    virtual void OnMore(int32_t parameter);
    virtual void OnWheel(int32_t parameter);
    virtual void OnPromotion(int32_t parameter);
    virtual void OnWin(int32_t parameter);

    /// Empties every world pool.
    virtual void Reset();
    /// The only way to change the game state. NONE goes back to the previous state; a request
    /// for the current state does nothing.
    virtual void ChangeState(State next, int32_t parameter);
    virtual void UpdateMenu();
    virtual void UpdateGame();
    /// UpdateGame in GAME, UpdateMenu in MENU, nothing otherwise.
    virtual void UpdateStates();
    virtual void ChangeGameType(GameType type);

    Engine::Camera* GetCamera() const override;
    void OnPause() override;
    void OnResume() override;
    /// Pauses only during GAME.
    void OnAppPause(bool paused) override;

    /// Waits 0.1 s, dates the daily reward on the first launch, then opens the first state.
    void OnStart() override;
    /// Drives the playing states every frame unless paused.
    void Tick() override;
};

}  // namespace Kiv::Application
