/*
 * Drives the whole game through its named buttons and checks which buttons, lines and texts are on
 * show in the menu, in play and under the pause popup. The first three tests share a fixture that
 * waits for the menu, then alternate taps with runs of frames, since animations and state changes
 * need frames before their end result can be checked. The last test builds its own game on an
 * offscreen platform, calls the click handlers directly and writes three screenshots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/Game.h"
#include "App/Platform.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Popups/Pause.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Application/Screens/Home.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Support/AppFixture.h"
#include "Support/LeakCheckOff.h"

namespace {

using Kiv::Application::GameType;
using Kiv::Application::State;

// ExpectShown gives a list one expected value, so a button belongs in it only if it appears and
// disappears together with the others.
const std::vector<std::string> kHomeButtons = {"menu.OnStart", "menu.OnPlay",     "menu.OnEndless",
                                               "menu.OnStore", "menu.OnFacebook", "menu.OnRate", "menu.OnMore"};
const std::vector<std::string> kPauseButtons = {"pause.OnClose", "pause.OnRestart", "pause.OnMenu", "pause.OnMore"};

// A name without a button reads as not shown. An expected false therefore holds for a hidden
// button and for an unknown name alike; it is the checks expecting true that prove a name exists.
bool Shown(const App::Game& game, const std::string& name) {
    const Kiv::Entities::Button* button = game.Buttons().Find(name);
    return button != nullptr && button->gameObject->ActiveInHierarchy();
}

// The whole game on a fresh store, driven through its named buttons as the driver taps them.
struct Screens : Tests::AppFixture {
    // EXPECT and not ASSERT, because googletest's ASSERT macros return from the function and
    // cannot be used in a constructor. A game that misses the menu is reported, but the test body
    // still runs.
    Screens() { EXPECT_TRUE(Until(State::MENU)); }

    // Sends the pointer events of one complete tap in their natural order. A failed ASSERT leaves
    // only this method, so the test goes on after a tap that could not be made.
    void Tap(const std::string& name) {
        Kiv::Entities::Button* button = game->Buttons().Find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->gameObject->ActiveInHierarchy()) << name << " is not shown";
        ASSERT_TRUE(button->IsInteractable()) << name;
        button->OnPointerEnter({});
        button->OnPointerDown({});
        button->OnPointerUp({});
        button->OnPointerClick({});
        button->OnPointerExit({});
    }

    void ExpectShown(const std::vector<std::string>& names, bool shown) {
        for (const std::string& name : names) EXPECT_EQ(Shown(*game, name), shown) << name;
    }
    // Tells whether the node is active, not whether it exists: a node that was made but switched
    // off gives false. The pointer is dereferenced unchecked, so it must not be null.
    bool Created(const Kiv::Node* node) const { return node->gameObject->ActiveInHierarchy(); }
};

}  // namespace

TEST(ScreensLayout, HomeShowsItsButtonsAndMarksTheChosenGameType) {
    Screens s;
    // The scale check below expects the animation's end value, so these frames must outlast the
    // animation.
    s.Frames(90);
    s.ExpectShown(kHomeButtons, true);
    s.ExpectShown({"game.OnPause"}, false);
    s.ExpectShown(kPauseButtons, false);

    Kiv::Application::Screens::Home& home = *s.C().screens.menu;
    // The bottom bar has grown in and flown up to its place.
    EXPECT_FLOAT_EQ(home.buttons.btnSound->gameObject->localScale.x, 1.0f);
    EXPECT_TRUE(s.Created(home.normalLine));
    EXPECT_FALSE(s.Created(home.endlessLine));
    // Compared with the screen's own colour fields, so a change of palette does not break the
    // test.
    EXPECT_EQ(home.txtNormal->gameObject->Get<Engine::UIText>()->color, home.selColor);
    EXPECT_EQ(home.txtEndless->gameObject->Get<Engine::UIText>()->color, home.unSelColor);
    EXPECT_EQ(home.txtNormal->gameObject->Get<Engine::UIText>()->text, "NORMAL");

    // No frames run between this tap and the checks after it: the handler itself has to switch the
    // game type, the lines and the colours.
    s.Tap("menu.OnEndless");
    EXPECT_EQ(s.C().counter->gameType, GameType::ENDLESS);
    EXPECT_FALSE(s.Created(home.normalLine));
    EXPECT_TRUE(s.Created(home.endlessLine));
    EXPECT_EQ(home.txtEndless->gameObject->Get<Engine::UIText>()->color, home.selColor);
    s.Tap("menu.OnPlay");
    EXPECT_EQ(s.C().counter->gameType, GameType::NORMAL);
    EXPECT_TRUE(s.Created(home.normalLine));
}

TEST(ScreensLayout, EndlessStartLeadsToAGameWithoutLevelOrProgressBar) {
    Screens s;
    s.Frames(60);
    s.Tap("menu.OnEndless");
    s.Tap("menu.OnStart");
    // ASSERT, since the display checks below mean nothing unless the game has started.
    ASSERT_TRUE(s.Until(State::GAME));
    s.Frames(30);
    EXPECT_EQ(s.C().counter->gameType, GameType::ENDLESS);
    s.ExpectShown(kHomeButtons, false);
    s.ExpectShown({"game.OnPause"}, true);

    Kiv::Application::Screens::Game& hud = *s.C().screens.game;
    EXPECT_TRUE(s.Created(hud.texts.score));
    EXPECT_FALSE(s.Created(hud.texts.lv));
    EXPECT_FALSE(s.Created(hud.progress));
    EXPECT_FALSE(s.Created(hud.texts.time));
}

TEST(ScreensLayout, NormalGameShowsLevelAndProgressAndThePauseRoundTrip) {
    Screens s;
    s.Frames(60);
    s.Tap("menu.OnStart");
    ASSERT_TRUE(s.Until(State::GAME));
    // The ball needs these frames to travel; at the very start the bar could still be at 0.
    s.Frames(60);
    Kiv::Application::Screens::Game& hud = *s.C().screens.game;
    EXPECT_TRUE(s.Created(hud.progress));
    EXPECT_EQ(hud.texts.lv->gameObject->Get<Engine::UIText>()->text, "LEVEL 1");
    // The ball has moved down the track: the bar fills from the left.
    EXPECT_GT(hud.progressForeground->gameObject->Get<Engine::Image>()->fillAmount, 0.0f);

    s.Tap("game.OnPause");
    // Gives the popup time to open, because Tap refuses a button that is not active and
    // interactable.
    s.Frames(20);
    EXPECT_TRUE(s.C().popups.pause->IsShown());
    s.ExpectShown(kPauseButtons, true);
    s.ExpectShown({"game.OnPause"}, false);

    s.Tap("pause.OnClose");
    s.Frames(20);
    EXPECT_FALSE(s.C().popups.pause->IsShown());
    s.ExpectShown(kPauseButtons, false);
    s.ExpectShown({"game.OnPause"}, true);
    EXPECT_EQ(s.C().state, State::GAME);

    s.Tap("game.OnPause");
    s.Frames(20);
    s.Tap("pause.OnMenu");
    EXPECT_TRUE(s.Until(State::MENU, 120));
    // Leaving through the popup must also close it, so the pause buttons are checked again once
    // the menu has settled.
    s.Frames(60);
    s.ExpectShown(kHomeButtons, true);
    s.ExpectShown(kPauseButtons, false);
}

// The home screen and the in-game display drawn by the real renderer offscreen; the PNGs are
// kept in the build folder to be looked at.
TEST(ScreensLayout, HomeAndHudRenderOffscreen) {
    // The last argument 0 keeps a value already present in the environment, so a driver chosen by
    // the caller wins.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    TestFolder folder;
    App::Options options;
    // A fixed seed and clock keep the pictures from depending on chance or the time of day, and
    // without vsync the frames need not wait for a display.
    options.seed = 3;
    options.clock = 1798018200;
    options.vsync = false;
    options.prefs = (folder / "prefs.db").string();
    // Declared before the platform and the game, so it is destroyed after both.
    [[maybe_unused]] Tests::LeakCheckOff driver;
    std::unique_ptr<App::Platform> platform = App::Platform::Open(options);
    if (platform == nullptr) GTEST_SKIP() << "no offscreen OpenGL ES context on this machine";
    App::Game game(options, std::move(*platform));
    auto frames = [&game](int count) {
        for (int i = 0; i < count; ++i) game.Frame(Tests::AppFixture::kFrame);
    };
    // The request alone writes nothing yet: one more frame has to be drawn before the result is
    // checked.
    auto shot = [&game](const char* name) {
        game.RequestScreenshot((std::filesystem::current_path() / name).string());
        game.Frame(Tests::AppFixture::kFrame);
        EXPECT_TRUE(game.ScreenshotsWritten()) << name;
    };

    frames(120);
    ASSERT_EQ(game.GetController().state, State::MENU);
    shot("home-screen.png");

    Kiv::Entities::Button* start = game.Buttons().Find("menu.OnStart");
    ASSERT_NE(start, nullptr);
    start->OnPointerClick({});
    frames(150);
    ASSERT_EQ(game.GetController().state, State::GAME);
    shot("game-hud.png");

    game.Buttons().Find("game.OnPause")->OnPointerClick({});
    frames(20);
    shot("pause-popup.png");
    game.Shutdown();
}
