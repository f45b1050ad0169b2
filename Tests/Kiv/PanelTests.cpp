#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kiv/Popups/Popup.h"
#include "Kiv/Screens/Screen.h"
#include "Support/NodeFixture.h"

using Tests::NodeFixture;

namespace {

// A screen whose show is reported after 0.25 s and whose hide plays for 0.5 s, as the game's
// animated panels do; it records when its own hooks ran against the callbacks.
class AnimatedScreen : public Kiv::Screens::Screen {
public:
    int customHides = 0;
    std::vector<std::string> log;
    double AnimateShow() override {
        log.push_back(IsShown() ? "animate show (live)" : "animate show (dead)");
        return 0.25;
    }
    double AnimateHide() override {
        ++customHides;
        return 0.5;
    }
    void OnShown() override { log.push_back("shown"); }
    void OnHidden() override { log.push_back(IsShown() ? "hidden (live)" : "hidden (dead)"); }
};

}  // namespace

TEST(Panel, ScreenRunsActionsWhenNothingChangesAndPopupDropsThem) {
    NodeFixture f;
    auto* screen = f.Make<Kiv::Screens::Screen>();
    auto* popup = f.Make<Kiv::Popups::Popup>();
    int screenCalls = 0, popupCalls = 0;

    screen->Hide([&] { ++screenCalls; });
    popup->Hide([&] { ++popupCalls; });
    EXPECT_EQ(screenCalls, 1);
    EXPECT_EQ(popupCalls, 0);

    screen->Show([&] { ++screenCalls; });
    popup->Show([&] { ++popupCalls; });
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(screenCalls, 2);
    EXPECT_EQ(popupCalls, 1);

    screen->Show([&] { ++screenCalls; });
    popup->Show([&] { ++popupCalls; });
    EXPECT_EQ(screenCalls, 3);
    EXPECT_EQ(popupCalls, 1);

    popup->Toggle([&] { ++popupCalls; });
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(popupCalls, 2);
}

TEST(Panel, CustomHideKeepsTheScreenShownUntilItsAnimationEnds) {
    NodeFixture f;
    auto* screen = f.Make<AnimatedScreen>();
    screen->Show();
    int first = 0, second = 0;
    screen->Hide([&] { ++first; });
    f.Frames(10);
    EXPECT_TRUE(screen->IsShown());
    screen->Hide([&] { ++second; });  // replaces the first callback and restarts the animation
    EXPECT_EQ(screen->customHides, 2);
    f.Frames(20);
    EXPECT_TRUE(screen->IsShown());
    f.Frames(20);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A state that shows a panel while the last state's hide is still playing its exit (a calendar
// closed into a flow that brings it back) must find it on screen once the exit would have ended.
TEST(Panel, AShowDuringTheExitCancelsItAndEntersAgain) {
    NodeFixture f;
    auto* screen = f.Make<AnimatedScreen>();
    screen->Show();
    f.Frames(20);
    int hides = 0, shows = 0;
    screen->Hide([&] { ++hides; });
    f.Frames(10);
    screen->log.clear();
    screen->Show([&] { ++shows; });
    EXPECT_EQ(screen->log, (std::vector<std::string>{"hidden (dead)", "animate show (live)"}));
    f.Frames(60);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(screen->log, (std::vector<std::string>{"hidden (dead)", "animate show (live)", "shown"}));
}

TEST(Panel, BaseOrdersCreateAnimationAndReports) {
    NodeFixture f;
    auto* screen = f.Make<AnimatedScreen>();
    screen->Show([&] { screen->log.push_back("show action"); });
    EXPECT_EQ(screen->log, (std::vector<std::string>{"animate show (live)"}));
    f.Frames(20);
    EXPECT_EQ(screen->log, (std::vector<std::string>{"animate show (live)", "show action", "shown"}));

    screen->log.clear();
    screen->Hide([&] { screen->log.push_back(screen->IsShown() ? "hide action (live)" : "hide action (dead)"); });
    f.Frames(20);
    EXPECT_TRUE(screen->log.empty());
    f.Frames(20);
    EXPECT_EQ(screen->log, (std::vector<std::string>{"hide action (dead)", "hidden (dead)"}));
}

TEST(Panel, HideActionCanShowTheSamePanelAgain) {
    NodeFixture f;
    auto* popup = f.Make<Kiv::Popups::Popup>();
    popup->Show();
    int shows = 0;
    popup->Hide([&] { popup->Show([&] { ++shows; }); });
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(shows, 1);
}
