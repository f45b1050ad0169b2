/*
 * Presses the home screen's buttons and checks what it does with the game type, the exit and the
 * menu music. HomeScene wires a real Home to a controller that only records requests and to a
 * counter without start-up work, so what a test sees comes from the screen itself. Type buttons
 * act at once; the start, store and more buttons first let the screen fly out and then send one
 * request. The music test sets the preceding state by hand before Show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Support/AddPart.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Screens/Home.h"
#include "Kiv/Entities/Text.h"
#include "Support/StoreFixture.h"

using Kiv::Application::GameType;
using Kiv::Application::State;

namespace {

// ChangeState keeps the request and leaves the state alone, so no other screen opens and the list
// shows exactly what Home asked for.
class MenuController : public Kiv::Application::Controller {
public:
    std::vector<State> requests;
    void OnStart() override {}
    void ChangeState(State next, int32_t) override { requests.push_back(next); }
};

class QuietCounter : public Kiv::Application::Counter {
public:
    void OnStart() override {}
};

// The home screen with its type labels and underlines, the real director for the game type.
struct HomeScene : Tests::StoreFixture {
    HomeScene() {
        controller = Add<MenuController>("controller");
        auto* environment = Add<Kiv::Application::Environment>("environment");
        counter = Add<QuietCounter>("counter");
        home = Add<Kiv::Application::Screens::Home, Engine::CanvasGroup>("home");
        title = Add<Kiv::Node, Engine::CanvasGroup>("title");
        normalLine = Add<Kiv::Node>("normalLine");
        endlessLine = Add<Kiv::Node>("endlessLine");
        txtNormal = Add<Kiv::Entities::Text, Engine::UIText>("txtNormal");
        txtEndless = Add<Kiv::Entities::Text, Engine::UIText>("txtEndless");
        controller->environment = environment;
        controller->counter = counter;
        controller->screens.menu = home;
        home->controller = controller;
        home->title = title;
        home->normalLine = normalLine;
        home->endlessLine = endlessLine;
        home->txtNormal = txtNormal;
        home->txtEndless = txtEndless;
        // The two colours differ in blue, 0 against 0.5, which lets the tests tell a selected
        // label by that channel alone.
        home->selColor = {1.0f, 1.0f, 0.0f, 1.0f};
        home->unSelColor = {0.5f, 0.5f, 0.5f, 1.0f};
        scene.InitializePending();
    }

    template <typename T, typename... Parts>
    T* Add(const std::string& name) {
        // The controller member is still null while the controller itself is being added; parts
        // added later receive the real one.
        return Tests::AddPart<T, Parts...>(scene, name, controller);
    }

    MenuController* controller = nullptr;
    QuietCounter* counter = nullptr;
    Kiv::Application::Screens::Home* home = nullptr;
    Kiv::Node *title = nullptr, *normalLine = nullptr, *endlessLine = nullptr;
    Kiv::Entities::Text *txtNormal = nullptr, *txtEndless = nullptr;
};

}  // namespace

TEST(HomeScreen, TypeButtonsStoreTheTypeAndMarkItsLabel) {
    HomeScene s;
    s.home->Show();
    EXPECT_TRUE(s.normalLine->states.create);
    EXPECT_FALSE(s.endlessLine->states.create);

    s.home->OnEndless();
    EXPECT_EQ(s.counter->gameType, GameType::ENDLESS);
    EXPECT_FALSE(s.normalLine->states.create);
    EXPECT_TRUE(s.endlessLine->states.create);
    EXPECT_EQ(s.txtEndless->components.text->color.b, 0.0f);   // selected
    EXPECT_EQ(s.txtNormal->components.text->color.b, 0.5f);    // the other

    // OnPlay only picks the normal type; asking for the run is left to OnStartGame.
    s.home->OnPlay();
    EXPECT_EQ(s.counter->gameType, GameType::NORMAL);
    EXPECT_TRUE(s.normalLine->states.create);
    EXPECT_EQ(s.txtNormal->components.text->color.b, 0.0f);
}

TEST(HomeScreen, StartRequestsGameOnceTheScreenHasFlownOut) {
    struct Case {
        void (Kiv::Application::Screens::Home::*button)();
        State next;
    } cases[] = {{&Kiv::Application::Screens::Home::OnStartGame, State::GAME},
                 {&Kiv::Application::Screens::Home::OnStore, State::STORE},
                 {&Kiv::Application::Screens::Home::OnMore, State::MORE}};
    for (const Case& c : cases) {
        HomeScene s;
        s.home->Show();
        EXPECT_TRUE(s.home->IsShown());  // shown at once, the elements still flying in
        s.Run(60);
        (s.home->*c.button)();
        // After 20 frames the exit is still running and nothing may be requested; by frame 35 the
        // single request is out and the screen hidden.
        s.Run(20);
        EXPECT_TRUE(s.controller->requests.empty());
        EXPECT_TRUE(s.home->IsShown());
        s.Run(15);
        EXPECT_EQ(s.controller->requests, std::vector<State>{c.next});
        EXPECT_FALSE(s.home->IsShown());
    }
}

TEST(HomeScreen, MenuMusicFadesInOnlyAfterLaunchARunOrTheDailyReward) {
    struct Case {
        State previous;
        bool fades;
    } cases[] = {{State::NONE, true}, {State::GAME, true}, {State::PROMOTION, true},
                 {State::STORE, false}, {State::MORE, false}};
    for (const Case& c : cases) {
        HomeScene s;
        Engine::SoundSource menu;
        s.controller->environment->audio.menu = &menu;
        // MenuController never updates this, so each case writes it before Show chooses whether to
        // fade.
        s.controller->p = c.previous;
        s.home->Show();
        // A fade in starts from silence; an untouched source keeps its volume.
        EXPECT_FLOAT_EQ(menu.volume, 1.0f);  // not in the frame of the show
        // Two frames into a fade from 0 the volume is still far below 0.5, while a source left
        // alone stays at 1, so 0.5 separates the two.
        s.Run(2);
        EXPECT_EQ(menu.volume < 0.5f, c.fades) << static_cast<int>(c.previous);
    }
}
