#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Engine/Ads/BannerAd.h"
#include "Engine/Ads/InterstitialAd.h"
#include "Engine/Ads/RewardedAd.h"
#include "Engine/Core/Function.h"
#include "Engine/Scene/Behaviour.h"
#include "Services/AdsSetup.h"

/// The single gateway between the game and the advertising network. Keeps one banner, one
/// interstitial and one rewarded video, shows them on request, lets at most one interstitial
/// through per 15 s of running time, and turns the network's events into one yes/no callback.
/// All calls and callbacks run on the main thread; callbacks arrive from AdNetwork::Update.
class AdsManager : public Engine::Behaviour {
    struct Key {
        explicit Key() = default;
    };

public:
    /// The outcome of an advert: true when it was watched (interstitials always report true).
    using Callback = Engine::Function<void(bool)>;

    /// Seconds after an interstitial closes before the next one may show.
    static constexpr float INTERSTITIAL_PAUSE = 15.0f;

    /// Hands the manager its services; the app calls it once, before the first Instance().
    static void Setup(AdsSetup setup);
    /// The manager, made on first use: a scene object "AdsManager" carrying it, then Init.
    static AdsManager& Instance();
    /// Drops the manager's adverts, the instance and the setup, so the next Setup and Instance
    /// start afresh (the end of a game, the end of a test). The old scene object stays in its
    /// scene, inert.
    static void Reset();

    /// Made only by Instance().
    AdsManager(Key, const AdsSetup& setup);
    /// Destroys the banner and the interstitial (and the rewarded video with them).
    ~AdsManager() override;

    /// Makes the banner visible, unless adverts were removed ("qk.removeAd" is 1).
    void ShowBanner();
    void HideBanner();
    /// Shows the banner, then an interstitial when one is loaded and the pause since the last
    /// one is over; `callback(true)` runs when it closes, or at once when none was shown.
    void ShowInterstitial(Callback callback = {});
    bool IsReadyRewardedVideo() const;
    /// Shows the loaded rewarded video; `callback` learns whether the reward was earned when it
    /// closes, or gets false when it could not show. With none loaded: starts a load and calls
    /// back false at once.
    void ShowRewardedVideo(Callback callback);

    /// Marks the store page as visited and opens it.
    void Rate();
    void ShowAppRate() { Rate(); }
    bool HasShowMoreGame() const { return hasShowMg; }
    bool HasRemoveAd() const { return removeAd; }

    // Entry points the screens call that have nothing behind them in this build.
    void ShowMoreGame() {}
    void OpenFacebook() {}
    void ShowLeaderboard() {}
    void UmEvent(std::string_view /*key*/, std::string_view /*lable*/) {}
    void UploadScore(int32_t /*type*/, int32_t /*score*/) {}
    void UploadMoney(double /*money*/) {}

    /// Running time before which no interstitial shows (the driver's state).
    float NextIntTime() const { return nextIntTime; }
    /// The adverts held, for inspection (null after Reset).
    const Engine::BannerAd* BannerView() const { return bannerView ? &*bannerView : nullptr; }
    const Engine::InterstitialAd* Interstitial() const { return interstitialAd ? &*interstitialAd : nullptr; }
    const Engine::RewardedAd* RewardedVideo() const { return rewardedAd ? &*rewardedAd : nullptr; }

private:
    void Init();
    float Now() const;
    Engine::AdRequest CreateRequest() const;
    void CreateRewardedVideo();
    void CreateInterstitial();
    void CreateBanner();
    void ReleaseAds();

    void HandleAdLoaded();
    void HandleFailedToReceiveAd(const char* message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeavingApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const char* message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const char* message);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    static inline AdsManager* instance = nullptr;
    static inline std::optional<AdsSetup> pendingSetup;

    AdsSetup services;
    std::optional<Engine::BannerAd> bannerView;
    std::optional<Engine::InterstitialAd> interstitialAd;
    std::optional<Engine::RewardedAd> rewardedAd;
    bool hasShowMg = false;
    bool removeAd = false;
    Callback _success;
    Callback _intAdsuccess;
    float nextIntTime = 0.0f;
    bool hasReward = false;
};
