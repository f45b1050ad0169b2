#include <gtest/gtest.h>

#include "Kiv/Popups/Popup.h"
#include "Kiv/Screens/Screen.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Support/NodeFixture.h"

using Tests::NodeFixture;

namespace {

// A screen whose hide runs a 0.5 s animation and reports at its end, as the game's screens do.
class AnimatedScreen : public Kiv::Screens::Screen {
public:
    int customHides = 0;
    bool CustomHide() override {
        ++customHides;
        StopTweens(false);
        Sequence({Kiv::Tweener_Delay::Delay(this, 0.5), Kiv::Tweener_Misc::Finish(this, [this] {
                      OnHide();
                      Destroy(true);
                  })});
        return true;
    }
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
    int first = 0, second = 0, shows = 0;
    screen->Hide([&] { ++first; });
    f.Frames(10);
    EXPECT_TRUE(screen->IsShown());
    screen->Show([&] { ++shows; });  // still shown: runs at once
    EXPECT_EQ(shows, 1);
    screen->Hide([&] { ++second; });  // replaces the first callback and restarts the animation
    EXPECT_EQ(screen->customHides, 2);
    f.Frames(40);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
