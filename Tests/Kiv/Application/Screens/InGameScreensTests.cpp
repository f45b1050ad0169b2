/*
 * Follows the in-game screen and the pause popup through a run: read-outs, progress bar, losing,
 * pausing, restart and return to the menu. The counter, screen and popup are the real ones;
 * controller, environment and missions are cut down so that requests are recorded and the
 * surroundings stay still. Tests reset the counter, show the screen, then drive the counter or
 * press popup buttons and read labels, node states and recorded requests. Hiding and covering take
 * time, so frames are run before their results are checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Support/AddPart.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Control.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Popups/Pause.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Progress.h"
#include "Support/StoreFixture.h"

using Kiv::Application::GameType;
using Kiv::Application::State;

namespace {

// Records every state request with the state the controller was in when it came.
class RecordingController : public Kiv::Application::Controller {
public:
    // The starting state is kept with each request because restart and menu differ in it: restart
    // asks from FINISH, menu from GAME.
    struct Request {
        State from, to;
    };
    std::vector<Request> requests;
    int resumes = 0;
    void OnStart() override {}
    // The request is stored before the state moves on, otherwise its first field would already
    // hold the new state. The change itself is carried out, but without opening or hiding screens.
    void ChangeState(State next, int32_t) override {
        requests.push_back({state, next});
        p = state;
        state = next;
    }
    void OnPause() override {}
    // Counted so that a test can tell one resume from none or two.
    void OnResume() override { ++resumes; }
};

class QuietEnvironment : public Kiv::Application::Environment {
public:
    void OnStart() override {}
    void Tick() override {}
};

class QuietMissions : public Kiv::Application::ControllerMissions {
public:
    void OnStart() override {}
    // Scores reported to the missions end here, so no mission data has to be wired.
    void OnScore(int32_t) override {}
};

// The in-game screen with every read-out, the pause popup, a real counter and the cover; the
// camera and the control take the colour change a flight's end may draw.
struct InGameScene : Tests::StoreFixture {
    InGameScene() {
        services.language = Globals::Language{"en", [](const std::string&) { return std::optional<std::string>(""); }};
        Globals::Install(services);
        controller = Add<RecordingController>("controller");
        environment = Add<QuietEnvironment>("environment");
        camera = Add<Kiv::Node, Engine::Camera>("camera");
        control = Add<Kiv::Application::Control, Engine::SpriteRenderer>("control");
        missions = Add<QuietMissions>("missions");
        ball = Add<Kiv::Application::Entities::Character>("ball");
        cover = Add<Kiv::Node, Engine::CanvasGroup>("cover");
        game = Add<Kiv::Application::Screens::Game, Engine::CanvasGroup>("game");
        score = Label("score", "^1");
        // The ^1 marks where the number goes: with 3 the label reads FLYING TIME 3.
        time = Label("time", "FLYING TIME ^1");
        lv = Label("lv", "");
        pauseButton = Add<Kiv::Entities::Button>("pause.button");
        progress = Add<Kiv::Node>("progress");
        fill = Add<Kiv::Node, Engine::Image, Engine::RectTransform>("progress.fill");
        marker = Add<Kiv::Node, Engine::RectTransform>("progress.marker");
        pause = Add<Kiv::Application::Popups::Pause>("pause");
        gem = Add<Kiv::Node>("gem");
        gems = Label("gems", "^1");
        bonus = Label("bonus", "^1");
        counter = Add<Kiv::Application::Counter>("counter");

        controller->environment = environment;
        controller->cameras.main = camera;
        controller->control = control;
        controller->controllers.mission = missions;
        controller->character = ball;
        controller->counter = counter;
        controller->screens.game = game;
        controller->popups.pause = pause;
        environment->foreground = cover;
        game->texts = {score, time, lv};
        game->buttons.pause = pauseButton;
        game->progress = progress;
        game->progressForeground = fill;
        game->progressElement = marker;
        counter->currency = gem;
        counter->texts = {gems, bonus};
        game->controller = pause->controller = controller;
        scene.InitializePending();
        // The width feeds the marker's range: 650 less 50 leaves 600, from -300 to 300 around the
        // centre.
        fill->gameObject->Get<Engine::RectTransform>()->sizeDelta = {650.0f, 20.0f};
        // Brings the ball into the scene, so the restart test can see it taken away.
        ball->Create(true);
    }

    template <typename T, typename... Parts>
    T* Add(const std::string& name) {
        return Tests::AddPart<T, Parts...>(scene, name, controller);
    }
    Kiv::Entities::Text* Label(const std::string& name, const char* pattern) {
        auto* text = Add<Kiv::Entities::Text, Engine::UIText>(name);
        text->parameter = pattern;
        return text;
    }
    static const std::string& Shown(const Kiv::Entities::Text* text) { return text->components.text->text; }

    RecordingController* controller = nullptr;
    QuietEnvironment* environment = nullptr;
    Kiv::Node* camera = nullptr;
    Kiv::Application::Control* control = nullptr;
    QuietMissions* missions = nullptr;
    Kiv::Application::Entities::Character* ball = nullptr;
    Kiv::Node* cover = nullptr;
    Kiv::Application::Screens::Game* game = nullptr;
    Kiv::Entities::Text *score = nullptr, *time = nullptr, *lv = nullptr, *gems = nullptr, *bonus = nullptr;
    Kiv::Entities::Button* pauseButton = nullptr;
    Kiv::Node *progress = nullptr, *fill = nullptr, *marker = nullptr, *gem = nullptr;
    Kiv::Application::Popups::Pause* pause = nullptr;
    Kiv::Application::Counter* counter = nullptr;
};

}  // namespace

TEST(GameScreen, NormalShowsTheLevelAndTheBarEndlessNeither) {
    struct Case {
        GameType type;
        bool levelShown;
    } cases[] = {{GameType::NORMAL, true}, {GameType::ENDLESS, false}};
    for (const Case& c : cases) {
        InGameScene s;
        s.store.SetInt("values.level", 7);
        s.counter->gameType = c.type;
        s.counter->Reset();
        s.game->Show();
        s.Run(30);
        EXPECT_TRUE(s.game->IsShown());
        EXPECT_EQ(s.lv->states.create, c.levelShown);
        EXPECT_EQ(s.progress->states.create, c.levelShown);
        if (c.levelShown) {
            EXPECT_EQ(InGameScene::Shown(s.lv), "LEVEL 7");
        }
        EXPECT_TRUE(s.score->states.create);
        EXPECT_TRUE(s.pauseButton->states.create);
        EXPECT_TRUE(s.pauseButton->IsInteractable());
    }
}

TEST(GameScreen, ScoreAndFlyingTimeFollowTheCounter) {
    InGameScene s;
    s.counter->Reset();
    s.game->Show();
    // No state change runs in this test, so the controller is put into GAME by hand before the
    // counter is driven.
    s.controller->state = State::GAME;
    for (int i = 0; i < 5; ++i) s.counter->UpdateGame();
    EXPECT_EQ(InGameScene::Shown(s.score), "5");

    s.counter->OnTimeStart();
    EXPECT_TRUE(s.time->states.create);
    EXPECT_EQ(InGameScene::Shown(s.time), "FLYING TIME 1") << "filled from its first frame on screen";
    s.counter->UpdateGame();
    s.counter->UpdateGame();
    // The time already counts 1 when its label appears, so two more updates make 3.
    EXPECT_EQ(InGameScene::Shown(s.time), "FLYING TIME 3");

    s.counter->OnTimeFinish();  // 3 frames: bonus 3
    // Five points from before, two from the updates in flight and the bonus of 3 make 10.
    EXPECT_EQ(InGameScene::Shown(s.score), "10");
    s.Run(30);
    EXPECT_FALSE(s.time->states.create);
}

TEST(GameScreen, ProgressFollowsTheBallAcrossRevives) {
    struct Case {
        // The distance covered is the ball's own z plus the z kept from before a revive, over the
        // level's 800: 20 + 380 = 400 gives a fill of 0.5 and puts the marker in the middle, 600 x
        // 0 = 0.
        float z, reviveZ, fill, markerX;
    } cases[] = {{400.0f, 0.0f, 0.5f, 0.0f}, {20.0f, 380.0f, 0.5f, 0.0f}, {800.0f, 0.0f, 1.0f, 300.0f},
                 {0.0f, 0.0f, 0.0f, -300.0f}};
    for (const Case& c : cases) {
        InGameScene s;
        s.counter->Reset();
        s.counter->values.levelDistance = 800.0f;
        // Both values are written after Reset so that it cannot overwrite them, and the ball is
        // placed after Show; one frame is enough for bar and marker to follow.
        s.counter->values.charactorRevivePostionZ = c.reviveZ;
        s.game->Show();
        Kiv::Node_Position::SetPosition(s.ball, 0.0, 0.0, c.z);
        s.Run(1);
        EXPECT_FLOAT_EQ(Kiv::Node_Progress::GetProgress(s.fill), c.fill) << c.z;
        EXPECT_FLOAT_EQ(Kiv::Node_Position::GetPositionX(s.marker), c.markerX) << c.z;  // (650 - 50) x (fill - 0.5)
    }
}

TEST(GameScreen, TheEndOfARunTakesThePauseButtonAway) {
    InGameScene s;
    s.counter->Reset();
    s.game->Show();
    s.Run(10);
    s.game->OnLose();
    // The button stops taking presses at once, while its node needs some frames to go, so it
    // cannot be pressed on its way out.
    EXPECT_FALSE(s.pauseButton->IsInteractable());
    s.Run(10);
    EXPECT_FALSE(s.pauseButton->states.create);
}

TEST(PausePopup, SitsOverTheGameWithoutItsPauseButtonUntilResumed) {
    InGameScene s;
    s.counter->Reset();
    s.game->Show();
    s.Run(10);
    s.pause->Show();
    EXPECT_TRUE(s.pause->IsShown());
    EXPECT_EQ(Kiv::Node_Misc::GetParent(s.pause), s.game);
    s.Run(10);
    EXPECT_FALSE(s.pauseButton->states.create);

    // The test pauses the controller itself, so that OnClose has a pause to end.
    s.controller->Pause();
    s.pause->OnClose();
    EXPECT_FALSE(s.pause->IsShown());
    EXPECT_EQ(s.controller->resumes, 1);
    EXPECT_TRUE(s.pauseButton->states.create);
}

TEST(PausePopup, RestartEntersGameAsFromFinishUnderTheCover) {
    InGameScene s;
    s.counter->Reset();
    s.controller->state = State::GAME;
    s.game->Show();
    s.pause->Show();
    s.controller->Pause();
    s.pause->OnRestart();
    EXPECT_TRUE(s.cover->states.create);
    EXPECT_TRUE(s.controller->requests.empty());  // nothing before the cover is up
    s.Run(15);
    ASSERT_EQ(s.controller->requests.size(), 1u);
    // The controller was in GAME, so restart moves it to FINISH before asking for GAME; the new
    // run then begins the way it does after a finished one.
    EXPECT_EQ(s.controller->requests[0].from, State::FINISH);
    EXPECT_EQ(s.controller->requests[0].to, State::GAME);
    EXPECT_FALSE(s.pause->IsShown());
    // The cover hides the swap: once the request is out, popup and ball are gone as well, and 15
    // more frames lift the cover.
    EXPECT_FALSE(s.ball->states.create);
    EXPECT_EQ(s.controller->resumes, 1);
    s.Run(15);
    EXPECT_FALSE(s.cover->states.create);
}

TEST(PausePopup, MenuWaitsForTheGameScreenToHide) {
    InGameScene s;
    s.counter->Reset();
    s.controller->state = State::GAME;
    s.game->Show();
    s.pause->Show();
    s.controller->Pause();
    s.pause->OnMenu();
    s.Run(15);
    ASSERT_EQ(s.controller->requests.size(), 1u);
    // Unlike restart, the way to the menu leaves the state at GAME until the request, which must
    // come exactly once.
    EXPECT_EQ(s.controller->requests[0].from, State::GAME);
    EXPECT_EQ(s.controller->requests[0].to, State::MENU);
    EXPECT_FALSE(s.game->IsShown());
    EXPECT_FALSE(s.pause->IsShown());
}
