/*
 * Drives a simulated ad network by hand and compares the exact order of the events its adverts
 * raise. Load and Show only start something; time moves and callbacks run in Update, so a test
 * calls an advert, advances the network by chosen seconds and then takes the log. An update of
 * zero seconds delivers waiting events without using up any time. Some state, such as which advert
 * fills the screen or whether one is spent, changes in the call itself and is checked before the
 * update.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Ads/BannerAd.h"
#include "Engine/Ads/InterstitialAd.h"
#include "Engine/Ads/RewardedAd.h"

namespace {

using Engine::AdFill;
using Engine::AdFormat;
using Engine::AdViewer;
using Engine::FullScreenKind;
using Log = std::vector<std::string>;

// Every event of the three adverts lands in one log, named "<advert>.<event>[:<message>]".
struct AdNetworkTest : ::testing::Test {
    // Declared before the adverts, which are built on it. Members are destroyed in reverse order,
    // so the network also outlives them.
    Engine::AdNetwork network;
    Engine::RewardedAd rewarded{network, "rewarded-unit"};
    Engine::InterstitialAd interstitial{network, "interstitial-unit"};
    Engine::BannerAd banner{network, "banner-unit", Engine::BannerSize::ADAPTIVE_FULL_WIDTH,
                            Engine::BannerPosition::BOTTOM};
    Log log;

    // Wires the callbacks before any load can report. Initialize has to come before the first
    // Load, which otherwise stops the program, but the tests need not wait for the update that
    // completes it.
    AdNetworkTest() {
        rewarded.onLoaded = [this] { log.push_back("rewarded.loaded"); };
        rewarded.onFailedToLoad = [this](const char* m) { log.push_back(std::string("rewarded.failedToLoad:") + m); };
        rewarded.onOpening = [this] { log.push_back("rewarded.opening"); };
        rewarded.onFailedToShow = [this](const char* m) { log.push_back(std::string("rewarded.failedToShow:") + m); };
        rewarded.onUserEarnedReward = [this] { log.push_back("rewarded.reward"); };
        rewarded.onClosed = [this] { log.push_back("rewarded.closed"); };
        interstitial.onLoaded = [this] { log.push_back("interstitial.loaded"); };
        interstitial.onFailedToLoad = [this](const char* m) {
            log.push_back(std::string("interstitial.failedToLoad:") + m);
        };
        interstitial.onOpened = [this] { log.push_back("interstitial.opened"); };
        interstitial.onClosed = [this] { log.push_back("interstitial.closed"); };
        interstitial.onLeavingApplication = [this] { log.push_back("interstitial.leaving"); };
        banner.onLoaded = [this] { log.push_back("banner.loaded"); };
        banner.onFailedToLoad = [this](const char* m) { log.push_back(std::string("banner.failedToLoad:") + m); };
        banner.onOpened = [this] { log.push_back("banner.opened"); };
        banner.onClosed = [this] { log.push_back("banner.closed"); };
        banner.onLeavingApplication = [this] { log.push_back("banner.leaving"); };
        network.Initialize();
    }

    // Runs `seconds` of frames of `step` seconds each.
    void Run(double seconds, double step = 0.25) {
        // The small tolerance absorbs rounding in the summed steps. Ten steps of 0.1 add up to
        // slightly less than 1.0, and without it a run of one second would make an eleventh
        // update. With the default step, Run(0.5) makes two updates, at t = 0 and t = 0.25.
        for (double t = 0.0; t < seconds - 1e-9; t += step) network.Update(step);
    }

    // Empties the log as it returns it, so each check sees just the events since the previous one.
    Log Take() { return std::exchange(log, {}); }

    // Brings all three adverts to the loaded state. Half a second covers the default load delay,
    // and clearing the log keeps the loaded events out of the caller's expectations.
    void LoadAll() {
        rewarded.Load({});
        interstitial.Load({});
        banner.Load({});
        Run(0.5);
        log.clear();
    }
};

}  // namespace

// Uses a network of its own because the fixture's is already initialized. Even an update of zero
// seconds completes the initialization, but the call itself never runs the callback.
TEST_F(AdNetworkTest, InitializeCompletesInTheNextUpdate) {
    Engine::AdNetwork fresh;
    bool done = false;
    fresh.Initialize([&done] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_FALSE(fresh.IsInitialized());
    fresh.Update(0.0);
    EXPECT_TRUE(done);
    EXPECT_TRUE(fresh.IsInitialized());
}

TEST_F(AdNetworkTest, LoadFinishesAfterTheDelayWithTheFillOfItsFormat) {
    network.SetFill(AdFormat::INTERSTITIAL, AdFill::NONE);
    rewarded.Load({});
    interstitial.Load({});
    banner.Load({});
    Run(0.25);
    EXPECT_TRUE(rewarded.IsLoading());
    EXPECT_TRUE(Take().empty());
    Run(0.25);
    EXPECT_EQ(Take(), (Log{"rewarded.loaded", "interstitial.failedToLoad:No fill", "banner.loaded"}));
    EXPECT_TRUE(rewarded.IsLoaded());
    EXPECT_FALSE(interstitial.IsLoaded());
    EXPECT_FALSE(interstitial.IsLoading());
    Run(5.0);
    EXPECT_TRUE(Take().empty()) << "a finished load reports once";
}

// Changes the fill halfway through a load that began while adverts were available. The load still
// fails, so a fill set during the delay decides the result. The failed advert can then be loaded
// again.
TEST_F(AdNetworkTest, FillIsReadWhenTheLoadFinishes) {
    rewarded.Load({});
    Run(0.25);
    network.SetFill(AdFormat::REWARDED, AdFill::NONE);
    Run(0.25);
    EXPECT_EQ(Take(), (Log{"rewarded.failedToLoad:No fill"}));
    network.SetFill(AdFormat::REWARDED, AdFill::READY);
    rewarded.Load({});
    Run(0.5);
    EXPECT_EQ(Take(), (Log{"rewarded.loaded"}));
}

// The second Load comes at 0.25 of 0.5 seconds. If it restarted the countdown, nothing would be
// loaded at 0.5, and if it queued a second load, the log could later hold two events.
TEST_F(AdNetworkTest, LoadUnderWayIgnoresANewOneAndMissingIdFails) {
    rewarded.Load({});
    Run(0.25);
    rewarded.Load({});  // does not restart the countdown
    Run(0.25);
    EXPECT_EQ(Take(), (Log{"rewarded.loaded"}));

    Engine::RewardedAd unnamed(network, "");
    unnamed.onFailedToLoad = [this](const char* m) { log.push_back(m); };
    unnamed.Load({});
    Run(0.5);
    EXPECT_EQ(Take(), (Log{"Missing ad unit id"}));
}

// 1.9 seconds stay short of the configured 2.0, and the last 0.1 reaches it.
TEST_F(AdNetworkTest, ConfiguredLoadDelay) {
    Engine::AdNetworkConfig config;
    config.loadDelay = 2.0;
    Engine::AdNetwork slow(config);
    slow.Initialize();
    Engine::InterstitialAd ad(slow, "unit");
    ad.Load({});
    slow.Update(1.9);
    EXPECT_FALSE(ad.IsLoaded());
    slow.Update(0.1);
    EXPECT_TRUE(ad.IsLoaded());
}

// IsShown reports what the caller asked for, while visibility also needs a loaded advert. A banner
// shown early therefore appears by itself when its load finishes, with no second Show.
TEST_F(AdNetworkTest, BannerStaysHiddenUntilShownAndShowsOnlyOnceLoaded) {
    banner.Load({});
    EXPECT_FALSE(banner.IsShown());
    banner.Show();
    EXPECT_TRUE(banner.IsShown());
    EXPECT_FALSE(network.IsBannerVisible()) << "not loaded yet";
    Run(0.5);
    EXPECT_TRUE(banner.IsVisible());
    EXPECT_TRUE(network.Status().bannerShown);
    banner.Hide();
    EXPECT_FALSE(network.IsBannerVisible());
}

// A banner click raises opened, leaving and closed as a group. A click on the interstitial adds
// only leaving, since its opened event comes from Show and the advert stays on the screen. The
// click on the hidden banner must leave no trace in the log.
TEST_F(AdNetworkTest, ClicksRaiseLeavingEvents) {
    LoadAll();
    network.ClickBanner();  // hidden: nothing to tap
    banner.Show();
    network.ClickBanner();
    interstitial.Show();
    network.ClickFullScreen();
    network.Update(0.0);
    EXPECT_EQ(Take(), (Log{"banner.opened", "banner.leaving", "banner.closed", "interstitial.opened",
                           "interstitial.leaving"}));
}

// The advert lasts 5 seconds: the first update delivers the opening event and also counts its own
// second, leaving 4.0. After 3.5 more, 0.5 is left and it still shows; the last 0.5 raises the
// reward and then the close in one update.
TEST_F(AdNetworkTest, RewardedWatchedToItsEndEarnsThenCloses) {
    LoadAll();
    rewarded.Show();
    // Showing from the call on, so the app freezes this very frame; the event waits for Update.
    EXPECT_EQ(network.Showing(), FullScreenKind::REWARDED);
    EXPECT_FALSE(rewarded.IsLoaded()) << "a shown advert is spent";
    EXPECT_TRUE(Take().empty());
    network.Update(1.0);
    EXPECT_EQ(Take(), (Log{"rewarded.opening"}));
    EXPECT_FLOAT_EQ(network.SecondsLeft(), 4.0f);
    EXPECT_TRUE(network.CanClose());
    network.Update(3.5);
    EXPECT_TRUE(network.IsShowingFullScreen());
    network.Update(0.5);
    EXPECT_EQ(Take(), (Log{"rewarded.reward", "rewarded.closed"}));
    EXPECT_FALSE(network.IsShowingFullScreen());
    EXPECT_FLOAT_EQ(network.SecondsLeft(), 0.0f);
}

// 2.9 + 0.1 seconds reach the interstitial's length of 3, shorter than the 5 of the rewarded
// advert.
TEST_F(AdNetworkTest, InterstitialRunsItsOwnLength) {
    LoadAll();
    interstitial.Show();
    EXPECT_EQ(network.Showing(), FullScreenKind::INTERSTITIAL);
    network.Update(2.9);
    EXPECT_EQ(Take(), (Log{"interstitial.opened"}));
    network.Update(0.1);
    EXPECT_EQ(Take(), (Log{"interstitial.closed"}));
}

// Leaves a rewarded advert early in two ways. The CLOSE viewer goes by itself in the first update,
// whereas the WATCH viewer would stay to the end, so there the test presses the button. Both must
// log the opening and the close with no reward between them.
TEST_F(AdNetworkTest, ClosingEarlyPaysNoReward) {
    struct Case {
        const char* name;
        AdViewer viewer;
        bool pressClose;
    } cases[] = {{"viewer closes", AdViewer::CLOSE, false}, {"close button", AdViewer::WATCH, true}};
    for (const Case& c : cases) {
        network.SetViewer(c.viewer);
        // A shown advert is spent, so each case loads a new one.
        rewarded.Load({});
        Run(0.5);
        log.clear();
        rewarded.Show();
        network.Update(0.25);
        if (c.pressClose) {
            EXPECT_TRUE(network.Close());
            EXPECT_TRUE(network.IsShowingFullScreen()) << "closes in the next update";
            network.Update(0.25);
        }
        EXPECT_EQ(Take(), (Log{"rewarded.opening", "rewarded.closed"})) << c.name;
        EXPECT_FALSE(network.IsShowingFullScreen()) << c.name;
    }
}

// The delay counts from Show, not from the load. Half a second after it Close is still refused and
// the CLOSE viewer has to wait; at 0.5 + 0.5 = 1.0 the button is there and the viewer uses it at
// once.
TEST_F(AdNetworkTest, CloseButtonAppearsAfterItsDelay) {
    Engine::AdNetworkConfig config;
    config.closeButtonDelay = 1.0;
    Engine::AdNetwork delayed(config);
    delayed.Initialize();
    delayed.SetViewer(AdViewer::CLOSE);
    Engine::InterstitialAd ad(delayed, "unit");
    bool closed = false;
    ad.onClosed = [&closed] { closed = true; };
    ad.Load({});
    delayed.Update(0.5);
    ad.Show();
    EXPECT_FALSE(delayed.CanClose());
    EXPECT_FALSE(delayed.Close());
    delayed.Update(0.5);
    EXPECT_FALSE(closed) << "the viewer waits for the close button";
    delayed.Update(0.5);
    EXPECT_TRUE(closed);
}

// Goes through the reasons for refusing a show and what each costs. A refusal because another
// advert is on the screen keeps the rewarded advert loaded, while a simulated failure spends it.
TEST_F(AdNetworkTest, RefusedShows) {
    // Rewarded: failed-to-show events; an interstitial only warns and keeps its advert.
    rewarded.Show();
    network.Update(0.0);
    EXPECT_EQ(Take(), (Log{"rewarded.failedToShow:Ad not loaded"}));

    LoadAll();
    interstitial.Show();
    rewarded.Show();
    network.Update(0.0);
    EXPECT_EQ(Take(), (Log{"interstitial.opened", "rewarded.failedToShow:Another advert is showing"}));
    EXPECT_TRUE(rewarded.IsLoaded());
    // Lets the interstitial run its 3 seconds and close. Otherwise the next show would be refused
    // for the busy screen and not by the simulated failure.
    Run(3.0);
    log.clear();

    network.FailNextShow();
    rewarded.Show();
    EXPECT_FALSE(network.IsShowingFullScreen());
    EXPECT_FALSE(rewarded.IsLoaded()) << "a failed show uses the advert up";
    network.Update(0.0);
    EXPECT_EQ(Take(), (Log{"rewarded.failedToShow:Simulated show failure"}));

    interstitial.Show();  // spent by its earlier show
    EXPECT_FALSE(network.IsShowingFullScreen());
}

// Every failure callback but the third asks for another show, which fails again because nothing is
// loaded. Each update must deliver one event and leave the new one for the next: three updates log
// one each, and the fourth none. Delivering new events in the same update would put all three into
// the first.
TEST_F(AdNetworkTest, EventsRaisedByCallbacksWaitForTheNextUpdate) {
    int shows = 0;
    rewarded.onClosed = [this] { log.push_back("rewarded.closed"); };
    rewarded.onFailedToShow = [this, &shows](const char* m) {
        log.push_back(m);
        if (++shows < 3) rewarded.Show();  // asks again at once, as an impatient caller would
    };
    rewarded.Show();
    network.Update(0.0);
    EXPECT_EQ(Take().size(), 1u);
    network.Update(0.0);
    EXPECT_EQ(Take().size(), 1u);
    network.Update(0.0);
    EXPECT_EQ(Take().size(), 1u);
    network.Update(0.0);
    EXPECT_TRUE(Take().empty());
}

// Destroy takes a showing advert off the screen at once and drops its waiting events, so the
// opening raised by Show never arrives. The interstitial's load, under way at the same time, is
// not disturbed.
TEST_F(AdNetworkTest, DestroyedAdvertsReportNothingAndLeaveTheScreen) {
    LoadAll();
    rewarded.Show();
    interstitial.Load({});
    rewarded.Destroy();
    EXPECT_FALSE(network.IsShowingFullScreen());
    EXPECT_TRUE(rewarded.IsDestroyed());
    banner.Show();
    banner.Destroy();
    EXPECT_FALSE(network.IsBannerVisible());
    Run(0.5);
    EXPECT_EQ(Take(), (Log{"interstitial.loaded"}));
}

// Deletes an advert from inside its own loaded callback; the network has to finish that update
// without touching it again.
TEST_F(AdNetworkTest, CallbackMayDestroyItsOwnAdvert) {
    auto* ad = new Engine::InterstitialAd(network, "short-lived");
    ad->onLoaded = [&ad, this] {
        delete ad;
        ad = nullptr;
        log.push_back("deleted");
    };
    ad->Load({});
    interstitial.Load({});
    Run(0.5);
    EXPECT_EQ(ad, nullptr);
    // The interstitial was loaded second but reports first: the results follow the order in which
    // the adverts were created, not the order of the Load calls.
    EXPECT_EQ(Take(), (Log{"interstitial.loaded", "deleted"}));
}

TEST_F(AdNetworkTest, StatusForTheDriver) {
    EXPECT_EQ(network.Status().showing, FullScreenKind::NONE);
    LoadAll();
    banner.Show();
    // A copy of the state at this moment, so it has to be fetched again after Show to see the
    // change.
    Engine::AdNetworkStatus status = network.Status();
    EXPECT_TRUE(status.bannerShown);
    EXPECT_TRUE(status.interstitialLoaded);
    EXPECT_TRUE(status.rewardedLoaded);
    interstitial.Show();
    status = network.Status();
    EXPECT_FALSE(status.interstitialLoaded);
    EXPECT_EQ(status.showing, FullScreenKind::INTERSTITIAL);
}

// The option is off by default and takes effect even when set during a show. It stops pausing as
// soon as the interstitial's 3 seconds are over, though the option itself stays on.
TEST_F(AdNetworkTest, PausesAppOnlyWithTheOptionWhileFullScreen) {
    LoadAll();
    interstitial.Show();
    EXPECT_FALSE(network.PausesApp());
    network.SetPauseAppDuringFullScreen(true);
    EXPECT_TRUE(network.PausesApp());
    Run(3.0);
    EXPECT_FALSE(network.PausesApp());
}

// EXPECT_DEATH runs its block in a child process and matches the text against what that process
// writes to stderr. Each block builds its own network, so that it controls whether Initialize has
// been called.
TEST(AdNetworkDeathTest, ProgrammingErrorsStopWithAMessage) {
    EXPECT_DEATH(
        {
            Engine::AdNetwork network;
            Engine::RewardedAd ad(network, "unit");
            ad.Load({});
        },
        "Load before AdNetwork::Initialize");
    // Initializes the network first, so the missing Initialize cannot be what stops the program.
    EXPECT_DEATH(
        {
            Engine::AdNetwork network;
            network.Initialize();
            Engine::RewardedAd ad(network, "unit");
            ad.Destroy();
            ad.Show();
        },
        "used after Destroy");
}
