#pragma once

#include <string>
#include <type_traits>

#include "Support/AddPart.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Application/Screens/GameReady.h"
#include "Kiv/Entity.h"
#include "Support/StoreFixture.h"

namespace Tests {

/// A controller that stays put: no start sequence, and the GAME entry only counts (the director
/// is not part of these scenes).
class StillController : public Kiv::Application::Controller {
public:
    int games = 0;
    void OnStart() override {}
    void OnGame(int32_t) override { ++games; }
};

/// The in-game screen, counting what the counter tells it.
class GameScreen : public Kiv::Application::Screens::Game {
public:
    int updates = 0, timeStarts = 0, timeFinishes = 0;
    void OnTimeStart() override { ++timeStarts; }
    void OnTimeFinish() override { ++timeFinishes; }
    void UpdateData() override { ++updates; }
};

/// A small game scene: a controller wired with a ball, a camera rig, the in-game and ready
/// screens, plus whatever participants a test adds with Add before Start. Objects are set up
/// (Initialize) only at Start, after the wiring, as the scene builder does.
class GameFixture : public StoreFixture {
public:
    GameFixture() {
        controller = Add<StillController>("controller");
        ball = Add<Kiv::Application::Entities::Character>("ball");
        rig = Add<Kiv::Node>("cameras");
        game = Add<GameScreen>("game");
        ready = Add<Kiv::Application::Screens::GameReady>("ready");
        controller->character = ball;
        controller->cameras.parent = rig;
        controller->screens.game = game;
        controller->screens.ready = ready;
        game->controller = controller;
        ready->controller = controller;
    }

    /// A new object carrying the parts and then T; entities get the controller.
    template <typename T, typename... Parts>
    T* Add(const std::string& name) {
        return Tests::AddPart<T, Parts...>(scene, name, controller);
    }

    /// Sets every object up, then makes the ball and the rig live (their first frame would
    /// otherwise destroy them).
    void Start() {
        scene.InitializePending();
        ball->Create(true);
        rig->Create(true);
    }

    StillController* controller = nullptr;
    Kiv::Application::Entities::Character* ball = nullptr;
    Kiv::Node* rig = nullptr;
    GameScreen* game = nullptr;
    Kiv::Application::Screens::GameReady* ready = nullptr;
};

}  // namespace Tests
