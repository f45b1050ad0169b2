/*
 * Checks that the notification controller keeps one banner up at a time. A banner slides from Y
 * 100 to -150, holds, and slides back within about two seconds; a request made meanwhile sends the
 * visible one away early and waits for it to leave. The tests step frames and sample just before
 * and just after each expected change.
 */
#include <gtest/gtest.h>

#include "Engine/Render/RectTransform.h"
#include "Kiv/Application/ControllerNotifications.h"
#include "Kiv/Application/Popups/Notification.h"
#include "Kiv/Node_Position.h"
#include "Support/NodeFixture.h"

using Kiv::Application::ControllerNotifications;
using Kiv::Application::Popups::Notification;
using Type = ControllerNotifications::Type;

namespace {

// A banner that counts its arrivals and departures.
class CountedBanner : public Notification {
public:
    int creates = 0, destroys = 0;
    void OnCreate() override { ++creates; }
    void OnDestroy() override { ++destroys; }
};

// The three banners on the canvas and the controller that keeps them.
struct Banners : Tests::NodeFixture {
    Banners() {
        notifications = Make<ControllerNotifications>("notifications");
        // The same banner is held twice: the controller drives it as a plain Notification, while
        // the tests read its counters.
        notifications->score = score = Make<CountedBanner, Engine::RectTransform>("score");
        notifications->color = Make<Notification, Engine::RectTransform>("color");
        notifications->mission = Make<Notification, Engine::RectTransform>("mission");
    }

    // Turns seconds into frames at 60 per second. Adding a half rounds to the nearest frame, so
    // 0.95 gives 57 even if the product falls slightly short.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    static float Y(const Notification* banner) { return Kiv::Node_Position::GetPositionY(banner); }

    ControllerNotifications* notifications = nullptr;
    CountedBanner* score = nullptr;
};

}  // namespace

TEST(Notifications, BannerSlidesInHoldsAndLeavesByItselfWithinTwoSeconds) {
    Banners b;
    Notification* score = b.notifications->score;
    b.notifications->Show(Type::SCORE);
    EXPECT_TRUE(score->IsShown());
    EXPECT_FLOAT_EQ(Banners::Y(score), 100.0f);

    b.Seconds(1.0);
    EXPECT_FLOAT_EQ(Banners::Y(score), -150.0f);  // in place, holding
    b.Seconds(0.95);
    EXPECT_TRUE(score->IsShown());
    EXPECT_GT(Banners::Y(score), -150.0f);  // on its way out
    b.Seconds(0.1);
    EXPECT_FALSE(score->IsShown());
    EXPECT_FLOAT_EQ(Banners::Y(score), 100.0f);
}

TEST(Notifications, FirstBannerShowsAtOnce) {
    Banners b;
    b.notifications->Show(Type::MISSION);
    EXPECT_TRUE(b.notifications->mission->IsShown());
    EXPECT_EQ(b.notifications->current, b.notifications->mission);
    EXPECT_FALSE(b.notifications->score->IsShown());
}

TEST(Notifications, ANewBannerWaitsUntilTheVisibleOneHasLeft) {
    // A best score and a completed mission in the same frame.
    Banners b;
    Notification* score = b.notifications->score;
    Notification* mission = b.notifications->mission;
    // Both requests come before any frame runs, so the second has to wait even though the first
    // has barely begun to slide in.
    b.notifications->Show(Type::SCORE);
    b.notifications->Show(Type::MISSION);
    EXPECT_TRUE(score->IsShown());
    EXPECT_FALSE(mission->IsShown());
    EXPECT_EQ(b.notifications->current, score);

    b.Seconds(0.3);
    EXPECT_TRUE(score->IsShown());
    EXPECT_FALSE(mission->IsShown());
    // The early departure ends between 0.3 and 0.45 seconds after the second request, and the
    // waiting banner appears in that same window.
    b.Seconds(0.15);
    EXPECT_FALSE(score->IsShown());
    EXPECT_TRUE(mission->IsShown());
    EXPECT_EQ(b.notifications->current, mission);

    b.Seconds(1.5);
    EXPECT_TRUE(mission->IsShown());
    // By now the mission banner has been up for at least 2.1 seconds, counted from its appearance
    // and not from its request.
    b.Seconds(0.6);
    EXPECT_FALSE(mission->IsShown());
    EXPECT_FALSE(score->IsShown());
}

TEST(Notifications, SameBannerTwiceSlidesOutAndInAgain) {
    Banners b;
    b.notifications->Show(Type::SCORE);
    b.Seconds(1.0);
    b.notifications->Show(Type::SCORE);
    b.Seconds(0.3);
    EXPECT_EQ(b.score->destroys, 0);  // still leaving

    b.Seconds(0.15);
    EXPECT_EQ(b.score->destroys, 1);
    EXPECT_EQ(b.score->creates, 2);
    EXPECT_TRUE(b.score->IsShown());
    // About 2.45 seconds after the first request. Had the first showing's timer survived, the
    // banner would be gone by now instead of in place.
    b.Seconds(1.0);
    EXPECT_FLOAT_EQ(Banners::Y(b.score), -150.0f);
    b.Seconds(1.05);  // a full banner's time after it came back
    EXPECT_FALSE(b.score->IsShown());
}

TEST(Notifications, HideRunsItsActionWhenTheBannerHasGone) {
    Banners b;
    int runs = 0;
    b.notifications->Hide([&] { ++runs; });  // nothing up: at once
    EXPECT_EQ(runs, 1);

    b.notifications->Show(Type::SCORE);
    // With a banner up, the action is held back until the slide out is over, so the count is still
    // 1 right after the call.
    b.notifications->Hide([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    b.Seconds(0.45);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(b.notifications->score->IsShown());
}
