/*
 * Checks the advert manager against a simulated network whose fills, viewer behaviour and failures
 * are set by the tests. The fixture installs an in-memory store and hands scene, clock, network
 * and link opener to AdsManager::Setup; the first Instance() call then makes the manager. Time
 * passes only through Run, which steps clock and network together, so loads, closes and pacing
 * fall at known moments. Callbacks append their answers to one list and log lines are captured
 * from standard error, which lets the tests check the number and order of both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Backends/Null/MemoryPreferenceStore.h"
#include "Engine/Backends/Null/NullUrlOpener.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Storage.h"
#include "Services/AdsManager.h"
#include "Services/Globals.h"

namespace {

using Engine::AdFill;
using Engine::AdFormat;
using Engine::AdViewer;
using Engine::FullScreenKind;
using Results = std::vector<bool>;

// The manager is shared by the whole process, so each test sets it up anew and TearDown resets it.
// TearDown runs before the members are destroyed, so the globals let go of the store while it
// still exists.
struct AdsManagerTest : ::testing::Test {
    Engine::Clock clock;
    Engine::AdNetwork network;
    Engine::NullUrlOpener urlOpener;
    Engine::MemoryPreferenceStore store;
    // Declared after the network, so it goes first and takes the manager's adverts with it.
    Engine::Scene scene;
    // Copied into the setup by Configure. A change made later has no effect until the manager is
    // reset and configured again.
    AdsConfig config;
    // One entry for each callback run, in order. Tests compare the whole list, so a missing or
    // repeated answer fails as well as a wrong one.
    Results results;

    void SetUp() override {
        Globals::Install({.store = &store});
        Configure(scene);
    }
    void TearDown() override { Globals::Reset(); }

    // Hands over plain pointers to the fixture's members, which must outlive the manager. The
    // scene is a parameter so that a test can place the manager in a scene it destroys itself.
    void Configure(Engine::Scene& target) {
        AdsSetup setup;
        setup.scene = &target;
        setup.clock = &clock;
        setup.network = &network;
        setup.urlOpener = &urlOpener;
        setup.config = config;
        AdsManager::Setup(std::move(setup));
    }

    // Frames of 0.1 s: the clock and the network move together, as in the app's frame loop.
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.5 s gives 5.5, cut to 5
        // frames. Without it, a product a hair below a whole number would lose a frame.
        const int frames = static_cast<int>(seconds * 10.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock goes first, so an event raised by the network's update reads the time of
            // the new frame.
            clock.Advance(0.1);
            network.Update(0.1);
        }
    }

    // The manager made on first use, with its first loads finished.
    AdsManager& Ready() {
        // Half a second is longer than a simulated load takes. A failed load is finished too, so
        // Ready does not promise that an advert is available.
        AdsManager& manager = AdsManager::Instance();
        Run(0.5);
        return manager;
    }

    // A manager made afresh, as on the next launch.
    AdsManager& Relaunch() {
        // Store, clock and network are kept, so a flag or fill set before the call shapes the new
        // manager from its first load on.
        AdsManager::Reset();
        Configure(scene);
        return Ready();
    }

    // The callback holds a pointer to the fixture, so it must not be run after the test has ended.
    AdsManager::Callback Record() {
        return [this](bool ok) { results.push_back(ok); };
    }
};

// The "info:" lines written to standard error while `body` runs, without the prefix.
template <typename Body>
std::vector<std::string> InfoLines(Body body) {
    // Logging has to be switched on before the body runs, or its lines would not reach the
    // capture.
    Engine::Log::SetQuiet(false);
    ::testing::internal::CaptureStderr();
    body();
    // Fetching the text also ends the capture. Lines that do not begin with the prefix, such as
    // warnings, are dropped; from the others its 6 characters are cut, so "info: HandleAdClosed
    // event received" becomes "HandleAdClosed event received".
    std::istringstream text(::testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        if (line.rfind("info: ", 0) == 0) lines.push_back(line.substr(6));
    return lines;
}

}  // namespace

TEST_F(AdsManagerTest, MadeOnFirstUseOnItsOwnObjectAndLoadsEveryAdvert) {
    // Setup alone adds nothing to the scene; the object appears with the first Instance() call.
    EXPECT_EQ(scene.Find("AdsManager"), nullptr);
    AdsManager& manager = AdsManager::Instance();
    Engine::GameObject* object = scene.Find("AdsManager");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Get<AdsManager>(), &manager);
    EXPECT_EQ(&AdsManager::Instance(), &manager);
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_FALSE(manager.HasRemoveAd()) << "no stored flag: adverts stay";

    EXPECT_EQ(manager.BannerView()->AdUnitId(), "stairfall-banner");
    EXPECT_EQ(manager.Interstitial()->AdUnitId(), "stairfall-interstitial");
    EXPECT_EQ(manager.RewardedVideo()->AdUnitId(), "stairfall-rewarded");
    // The casts give the braced list a single element type, without which the loop would not
    // compile for three different advert classes.
    for (const Engine::Ad* ad : {static_cast<const Engine::Ad*>(manager.BannerView()),
                                 static_cast<const Engine::Ad*>(manager.Interstitial()),
                                 static_cast<const Engine::Ad*>(manager.RewardedVideo())}) {
        // No time has passed since the manager was made, so the loads have started but cannot have
        // finished.
        EXPECT_TRUE(ad->IsLoading()) << ad->AdUnitId();
        const Engine::AdRequest& request = ad->LastRequest();
        EXPECT_EQ(request.TestDeviceCount(), 1u);
        EXPECT_TRUE(request.IsTestDevice("SIMULATOR"));
        EXPECT_FALSE(request.ChildDirected());
        EXPECT_EQ(request.Extra("color_bg"), "9B30FF");
    }
    EXPECT_EQ(manager.BannerView()->Position(), Engine::BannerPosition::BOTTOM);
    EXPECT_EQ(manager.BannerView()->Size(), Engine::BannerSize::ADAPTIVE_FULL_WIDTH);

    // Loads finish in creation order: rewarded video, interstitial, banner; the banner stays hidden.
    const auto lines = InfoLines([this] { Run(0.5); });
    EXPECT_EQ(lines, (std::vector<std::string>{"HandleRewardedAdLoaded event received",
                                               "HandleAdLoaded event received", "HandleAdLoaded event received"}));
    EXPECT_TRUE(network.IsInitialized());
    const Engine::AdNetworkStatus status = network.Status();
    EXPECT_TRUE(status.rewardedLoaded);
    EXPECT_TRUE(status.interstitialLoaded);
    EXPECT_FALSE(status.bannerShown);
    EXPECT_TRUE(manager.IsReadyRewardedVideo());
}

TEST_F(AdsManagerTest, AdUnitIdsAndStoreLinkComeFromTheConfiguration) {
    // SetUp has already configured the default ids, so the manager is reset and configured again
    // to pick up the changed ones.
    AdsManager::Reset();
    config.bannerAdUnitId = "b";
    config.interstitialAdUnitId = "i";
    config.rewardedAdUnitId = "r";
    config.storeLink = "https://store.example/stairfall";
    Configure(scene);
    AdsManager& manager = Ready();
    EXPECT_EQ(manager.BannerView()->AdUnitId(), "b");
    EXPECT_EQ(manager.Interstitial()->AdUnitId(), "i");
    EXPECT_EQ(manager.RewardedVideo()->AdUnitId(), "r");

    EXPECT_FALSE(manager.HasShowMoreGame());
    // Rate both opens the store link and turns HasShowMoreGame true. ShowAppRate below opens a
    // link as well, which makes the count 2.
    manager.Rate();
    EXPECT_TRUE(manager.HasShowMoreGame());
    EXPECT_EQ(urlOpener.LastUrl(), "https://store.example/stairfall");
    manager.ShowAppRate();
    EXPECT_EQ(urlOpener.OpenCount(), 2);
}

TEST_F(AdsManagerTest, InterstitialsArePacedFifteenSecondsAfterOneCloses) {
    AdsManager& manager = Ready();
    // The pacing time starts at launch: the first request may show at once.
    EXPECT_FLOAT_EQ(manager.NextIntTime(), 0.0f);
    manager.ShowInterstitial(Record());
    EXPECT_EQ(network.Showing(), FullScreenKind::INTERSTITIAL);
    EXPECT_TRUE(network.PausesApp());
    EXPECT_TRUE(results.empty()) << "the callback waits for the close";
    Run(3.0);
    EXPECT_EQ(results, Results{true});
    EXPECT_FALSE(network.IsShowingFullScreen());
    // The tolerance of 1 ms requires the advert to have closed on the last frame of the run above.
    // With that moment as t the limit is t + 15: the call at t + 10 is held back, the one at t +
    // 15 shows an advert again.
    EXPECT_NEAR(manager.NextIntTime(), clock.Time() + 15.0, 1e-3);

    // The next game ends 10 s later: the reloaded advert is held back.
    Run(10.0);
    ASSERT_TRUE(manager.Interstitial()->IsLoaded());
    manager.ShowInterstitial(Record());
    // A held-back request still answers true, and at once, so a caller waiting to go on is not
    // left hanging.
    EXPECT_EQ(results, (Results{true, true}));
    EXPECT_FALSE(network.IsShowingFullScreen());

    Run(5.0);
    manager.ShowInterstitial(Record());
    EXPECT_EQ(network.Showing(), FullScreenKind::INTERSTITIAL);
}

// The answer tells the caller to carry on; it says nothing about whether an advert was seen.
TEST_F(AdsManagerTest, InterstitialAlwaysCallsBackTrue) {
    struct Case {
        const char* name;
        AdFill fill;
        AdViewer viewer;
    } cases[] = {{"watched", AdFill::READY, AdViewer::WATCH},
                 {"closed at once", AdFill::READY, AdViewer::CLOSE},
                 {"none loaded", AdFill::NONE, AdViewer::WATCH}};
    for (const Case& c : cases) {
        // Set before Relaunch, because the new manager starts its loads at once and the fill
        // decides how they end.
        network.SetFill(AdFormat::INTERSTITIAL, c.fill);
        network.SetViewer(c.viewer);
        AdsManager& manager = Relaunch();
        results.clear();
        manager.ShowInterstitial(Record());
        // Long enough for an advert to run its course. Where none is loaded the answer has already
        // come, and the wait shows that no second one follows.
        Run(5.0);
        EXPECT_EQ(results, Results{true}) << c.name;
    }
}

TEST_F(AdsManagerTest, InterstitialNotLoadedCallsBackAtOnceAndLoadsAgain) {
    network.SetFill(AdFormat::INTERSTITIAL, AdFill::NONE);
    AdsManager& manager = Ready();
    // Turned on only after the first load has failed, so the call below finds nothing to show,
    // answers, and starts the load that the next call relies on.
    network.SetFill(AdFormat::INTERSTITIAL, AdFill::READY);
    manager.ShowInterstitial(Record());
    EXPECT_EQ(results, Results{true});
    EXPECT_TRUE(manager.Interstitial()->IsLoading());
    // Only half a second passes before the next advert shows: an answer given without an advert
    // does not start the 15 s wait.
    Run(0.5);
    manager.ShowInterstitial();  // no callback is fine too
    EXPECT_EQ(network.Showing(), FullScreenKind::INTERSTITIAL);
}

TEST_F(AdsManagerTest, InterstitialCallbackMayAskForTheNextOne) {
    AdsManager& manager = Ready();
    // The nested request arrives while the close of the first advert is still being reported. The
    // list ends at two entries only if each callback runs exactly once, neither lost nor called
    // again.
    manager.ShowInterstitial([this, &manager](bool ok) {
        results.push_back(ok);
        manager.ShowInterstitial(Record());  // too soon: answered at once, nothing shows
    });
    Run(3.0);
    EXPECT_EQ(results, (Results{true, true}));
    EXPECT_FALSE(network.IsShowingFullScreen());
    Run(1.0);
    EXPECT_EQ(results.size(), 2u) << "the second callback is not kept for a later close";
}

TEST_F(AdsManagerTest, RemoveAdKeepsTheBannerHidden) {
    // Only a stored 1 removes adverts. The cases 2 and -1 keep the banner, so the flag must not be
    // read as "anything but zero".
    struct Case {
        int32_t stored;
        bool removeAd;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const Case& c : cases) {
        Kiv::Storage::SetInt("qk.removeAd", c.stored);
        AdsManager& manager = Relaunch();
        EXPECT_EQ(manager.HasRemoveAd(), c.removeAd) << c.stored;
        manager.ShowBanner();
        EXPECT_EQ(network.IsBannerVisible(), !c.removeAd) << c.stored;
        manager.HideBanner();
        EXPECT_FALSE(network.IsBannerVisible()) << c.stored;
        manager.ShowInterstitial(Record());  // shows the banner first, unless removed
        EXPECT_EQ(network.IsBannerVisible(), !c.removeAd) << c.stored;
        // Lets the full-screen advert finish before the next case replaces the manager.
        Run(3.0);
        manager.HideBanner();
        EXPECT_FALSE(network.IsBannerVisible()) << c.stored;
    }
}

TEST_F(AdsManagerTest, RewardedWithNoneLoadedAnswersFalseAndLoadsForTheNextCall) {
    network.SetFill(AdFormat::REWARDED, AdFill::NONE);
    AdsManager& manager = Ready();
    EXPECT_FALSE(manager.IsReadyRewardedVideo());
    network.SetFill(AdFormat::REWARDED, AdFill::READY);
    manager.ShowRewardedVideo(Record());
    // False here, where an interstitial would answer true: this answer decides whether a reward is
    // given.
    EXPECT_EQ(results, Results{false});
    EXPECT_TRUE(manager.RewardedVideo()->IsLoading());
    EXPECT_FALSE(network.IsShowingFullScreen());
    Run(0.5);
    EXPECT_TRUE(manager.IsReadyRewardedVideo());
    manager.ShowRewardedVideo(Record());
    EXPECT_EQ(network.Showing(), FullScreenKind::REWARDED);
    Run(5.0);
    EXPECT_EQ(results, (Results{false, true}));
    // Nothing reloads a shown video until it is asked for again.
    Run(5.0);
    // An interstitial differs: after closing it is loaded again without being asked for.
    EXPECT_FALSE(manager.IsReadyRewardedVideo());
    EXPECT_FALSE(manager.RewardedVideo()->IsLoading());
}

TEST_F(AdsManagerTest, RewardedOutcomes) {
    struct Case {
        const char* name;
        AdViewer viewer;
        double closeAfter;  // seconds before the close button is pressed; 0: not pressed
        bool failShow;
        // True only for the video watched to its end; closing early and failing to show both give
        // false.
        bool result;
    } cases[] = {{"watched to the end", AdViewer::WATCH, 0.0, false, true},
                 {"viewer closes at once", AdViewer::CLOSE, 0.0, false, false},
                 {"close button before the end", AdViewer::WATCH, 4.0, false, false},
                 {"failed to show", AdViewer::WATCH, 0.0, true, false}};
    for (const Case& c : cases) {
        network.SetViewer(c.viewer);
        AdsManager& manager = Relaunch();
        results.clear();
        // Applies to the next show only, so it is set after Relaunch and right before the call it
        // should hit.
        if (c.failShow) network.FailNextShow();
        manager.ShowRewardedVideo(Record());
        // Even a failed show is not answered inside the call, so a caller must not expect its
        // callback to have run on return.
        EXPECT_TRUE(results.empty()) << c.name << ": the answer comes with an event";
        if (c.closeAfter > 0.0) {
            Run(c.closeAfter);
            EXPECT_TRUE(network.Close()) << c.name;
        }
        // Runs well past the end of the video, so a second answer after an early close would turn
        // up as an extra entry.
        Run(10.0);
        EXPECT_EQ(results, Results{c.result}) << c.name;
    }
}

TEST_F(AdsManagerTest, FailedLoadsAreLoggedWithTheirMessage) {
    network.SetFill(AdFormat::BANNER, AdFill::NONE);
    network.SetFill(AdFormat::REWARDED, AdFill::NONE);
    const auto lines = InfoLines([this] { Ready(); });
    // The order is that of the loads: rewarded video, interstitial, banner. Banner and
    // interstitial share their texts, so only the position tells which of them a line belongs to.
    EXPECT_EQ(lines, (std::vector<std::string>{"HandleRewardedAdFailedToLoad event received with message: No fill",
                                               "HandleAdLoaded event received",
                                               "HandleFailedToReceiveAd event received with message: No fill"}));
}

TEST_F(AdsManagerTest, EventLogLinesOfAFullSession) {
    network.SetFill(AdFormat::INTERSTITIAL, AdFill::NONE);
    const auto lines = InfoLines([this] {
        AdsManager& manager = Ready();
        network.SetFill(AdFormat::INTERSTITIAL, AdFill::READY);
        manager.ShowBanner();
        network.ClickBanner();  // banner opened and closed are silent
        Run(0.1);
        manager.ShowInterstitial();  // not loaded: starts a load
        Run(0.5);
        manager.ShowInterstitial();
        network.ClickFullScreen();
        Run(3.0);
        // A null callback is allowed; the video runs as usual and nobody is told the outcome.
        manager.ShowRewardedVideo(nullptr);
        Run(5.0);
        manager.ShowRewardedVideo(nullptr);  // spent: loads again
        Run(0.5);
        network.FailNextShow();
        manager.ShowRewardedVideo(nullptr);
        Run(0.1);
    });
    // The first three lines are the initial loads, the interstitial's having failed. Next come the
    // banner click, the load started by the unready request, and the interstitial's opening, click
    // and close. That close starts a reload which finishes only in the following run, so its line
    // falls between the opening and closing of the rewarded video. The last two lines are the
    // video's reload on request and the forced failure.
    const std::vector<std::string> expected = {
        "HandleRewardedAdLoaded event received",
        "HandleFailedToReceiveAd event received with message: No fill",
        "HandleAdLoaded event received",
        "HandleAdLeavingApplication event received",
        "HandleAdLoaded event received",
        "HandleAdOpened event received",
        "HandleAdLeavingApplication event received",
        "HandleAdClosed event received",
        "HandleRewardedAdOpening event received",
        "HandleAdLoaded event received",
        "HandleRewardedAdClosed event received",
        "HandleRewardedAdLoaded event received",
        "HandleRewardedAdFailedToShow event received with message: Simulated show failure",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(AdsManagerTest, DestroyingTheSceneReleasesTheAdverts) {
    AdsManager::Reset();
    auto own = std::make_unique<Engine::Scene>();
    Configure(*own);
    // The banner is asked for before any load has finished and must be up once they have.
    AdsManager::Instance().ShowBanner();
    Run(0.5);
    EXPECT_TRUE(network.IsBannerVisible());
    // The manager lives on an object of this scene and goes with it. The network outlives both, so
    // its status can show that the adverts were given back.
    own.reset();  // the end of the run
    const Engine::AdNetworkStatus status = network.Status();
    EXPECT_FALSE(status.bannerShown);
    EXPECT_FALSE(status.interstitialLoaded);
    EXPECT_FALSE(status.rewardedLoaded);
    AdsManager::Reset();  // the instance is already gone; nothing dangling is touched
}

TEST_F(AdsManagerTest, InstanceBeforeSetupStops) {
    AdsManager::Reset();
    // EXPECT_DEATH runs the statement in a child process and matches its standard error against
    // the pattern, so the test itself survives the stop.
    EXPECT_DEATH(AdsManager::Instance(), "before AdsManager::Setup");
}
