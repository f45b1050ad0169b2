#pragma once

#include <array>
#include <cstddef>

#include "Engine/Ads/AdTypes.h"
#include "Engine/Core/Function.h"

namespace Engine {

class Ad;
class FullScreenAd;

/// Timings of the simulated network, in seconds of running time.
struct AdNetworkConfig {
    double loadDelay = 0.5;           ///< from Load to the loaded or failed-to-load event
    double interstitialSeconds = 3.0;  ///< length of an interstitial
    double rewardedSeconds = 5.0;      ///< length of a rewarded video
    double closeButtonDelay = 0.0;     ///< from the start of a full-screen advert to its close button
};

/// What the automation driver reports about the network.
struct AdNetworkStatus {
    bool bannerShown = false;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    FullScreenKind showing = FullScreenKind::NONE;
};

/// The advertising network: a simulation of our own that serves banners, interstitials and
/// rewarded videos. Loads finish after a set delay with the fill set per format; a full-screen
/// advert runs a countdown while a simulated viewer watches it to the end or closes it.
///
/// Everything happens in Update, called once a frame by the app with the unscaled frame time
/// (also while the game is frozen behind a full-screen advert): events queued since the last
/// Update are delivered there, in the order they arose, on the caller's thread. Events raised by
/// the callbacks themselves wait for the next Update, so no callback ever runs inside a call to
/// the network or an advert. Fixed capacity: nothing is allocated after construction.
class AdNetwork {
public:
    static constexpr std::size_t MAX_ADS = 8;
    static constexpr std::size_t MAX_QUEUED_EVENTS = 32;
    /// Countdowns end when they come this close to zero, so that frames of 0.1 s or 1/60 s,
    /// summed in floating point, end a 0.5 s load on the fifth or thirtieth frame as expected.
    static constexpr double TIME_TOLERANCE = 1e-6;

    explicit AdNetwork(AdNetworkConfig config = {});
    /// Every advert must be destroyed first.
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    /// Starts the network; `onComplete` runs in the next Update. Adverts may load from this call on.
    /// Calling it again once that completion ran is harmless: the new completion runs next.
    void Initialize(Action onComplete = {});
    /// The completion has been delivered.
    bool IsInitialized() const { return initialized; }

    /// The option that pauses the app while a full-screen advert shows.
    void SetPauseAppDuringFullScreen(bool pause) { pauseAppDuringFullScreen = pause; }
    /// The app freezes its game while this holds: the option is set and a full-screen advert shows.
    bool PausesApp() const { return pauseAppDuringFullScreen && IsShowingFullScreen(); }

    /// Advances loads and the full-screen advert by `unscaledDelta` seconds and delivers events.
    void Update(double unscaledDelta);

    // Simulation controls (tests and the automation driver).
    /// Whether loads of `format` that finish from now on get an advert.
    void SetFill(AdFormat format, AdFill fill) { fills[static_cast<std::size_t>(format)] = fill; }
    AdFill Fill(AdFormat format) const { return fills[static_cast<std::size_t>(format)]; }
    void SetViewer(AdViewer mode) { viewer = mode; }
    AdViewer Viewer() const { return viewer; }
    /// The next Show of a loaded full-screen advert fails (and uses the advert up).
    void FailNextShow() { failNextShow = true; }
    /// The viewer taps the visible banner: opened, leaving application, closed.
    void ClickBanner();
    /// The viewer taps the full-screen advert: an interstitial reports leaving the application.
    void ClickFullScreen();

    // The full-screen advert, for the app and the renderer's overlay.
    bool IsShowingFullScreen() const { return showing != nullptr; }
    FullScreenKind Showing() const;
    /// Seconds until the advert ends (0 when nothing shows).
    float SecondsLeft() const;
    /// The close button is on the advert now.
    bool CanClose() const;
    /// The close button was pressed: the advert closes in the next Update (a rewarded video
    /// closed before its end pays nothing). False, and nothing happens, without a close button.
    bool Close();

    /// A banner is on screen (the renderer's bottom strip).
    bool IsBannerVisible() const;
    AdNetworkStatus Status() const;
    const AdNetworkConfig& Config() const { return config; }

private:
    friend class Ad;
    friend class FullScreenAd;

    struct QueuedEvent {
        Ad* ad;  // null once the advert was destroyed
        AdEvent event;
        const char* message;  // static text
    };

    void Register(Ad* ad);
    void Forget(Ad* ad);
    void Queue(Ad* ad, AdEvent event, const char* message);
    void BeginFullScreen(FullScreenAd* ad);
    bool TakeShowFailure();
    void AdvanceFullScreen(double delta);
    void DeliverQueued();

    AdNetworkConfig config;
    std::array<AdFill, 3> fills{AdFill::READY, AdFill::READY, AdFill::READY};
    AdViewer viewer = AdViewer::WATCH;
    bool pauseAppDuringFullScreen = false;
    bool failNextShow = false;

    bool initializeCalled = false;
    bool initialized = false;
    Action initCompletion;
    bool initPending = false;

    std::array<Ad*, MAX_ADS> ads{};
    std::size_t adCount = 0;
    std::array<QueuedEvent, MAX_QUEUED_EVENTS> queue{};
    std::size_t queueCount = 0;

    FullScreenAd* showing = nullptr;
    double showElapsed = 0.0;
    double showDuration = 0.0;
    bool closeRequested = false;
};

}  // namespace Engine
