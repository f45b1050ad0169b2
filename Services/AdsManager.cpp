/*
 * Runs the game's banner, interstitial and rewarded video through an ad network, from one manager
 * object made on first use. Setup stores the services and must come before Instance, whose first
 * call creates the object and has Init request the three ads. A show request stores its callback,
 * and the network's events, wired to the handlers at the end, take it out and answer it when the
 * ad closes. If no ad can show, the request is answered at once, so the caller isn't left waiting.
 */
#include "Services/AdsManager.h"

#include <utility>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Ads/UrlOpener.h"
#include "Engine/Core/Fatal.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Storage.h"

void AdsManager::Setup(AdsSetup setup) {
    KIV_ASSERT(instance == nullptr, "AdsManager::Setup after the manager was made; set it up before first use");
    KIV_ASSERT(setup.scene != nullptr && setup.clock != nullptr && setup.network != nullptr &&
                   setup.urlOpener != nullptr,
               "AdsManager::Setup: scene, clock, network and URL opener are all required");
    pendingSetup = std::move(setup);
}

AdsManager& AdsManager::Instance() {
    if (instance == nullptr) {
        KIV_ASSERT(pendingSetup.has_value(),
                   "AdsManager::Instance before AdsManager::Setup; the app must set the manager up first");
        // The scene lives for the whole run, so this object outlives every screen that calls it.
        Engine::GameObject* object = pendingSetup->scene->CreateObject("AdsManager");
        instance = object->Add<AdsManager>(Key{}, *pendingSetup);
        // The instance is already set here, so a call to Instance made while Init runs gets this
        // object instead of creating a second one.
        instance->Init();
    }
    return *instance;
}

// Allows a fresh Setup. The old game object stays in the scene without its ads, and its destructor
// may run much later.
void AdsManager::Reset() {
    if (instance != nullptr) instance->ReleaseAds();
    instance = nullptr;
    pendingSetup.reset();
}

AdsManager::AdsManager(Key, const AdsSetup& setup) : services(setup) {}

AdsManager::~AdsManager() {
    ReleaseAds();
    // After a Reset another manager may be the current one; destroying the old one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

// Pending callbacks are dropped without an answer. For a manager that was Reset and later
// destroyed this runs twice, and the second pass finds everything empty.
void AdsManager::ReleaseAds() {
    bannerView.reset();
    interstitialAd.reset();
    rewardedAd.reset();
    _success = nullptr;
    _intAdsuccess = nullptr;
}

void AdsManager::Init() {
    removeAd = Kiv::Storage::GetInt("qk.removeAd", 0) == 1;
    // Pacing starts at launch, so the first interstitial may show at once.
    nextIntTime = Now();
    services.network->SetPauseAppDuringFullScreen(true);
    services.network->Initialize();  // nothing waits for the result
    CreateRewardedVideo();
    CreateInterstitial();
    CreateBanner();
}

float AdsManager::Now() const { return static_cast<float>(services.clock->Time()); }

Engine::AdRequest AdsManager::CreateRequest() const {
    Engine::AdRequest request;
    request.AddTestDevice("SIMULATOR").SetChildDirected(false).AddExtra("color_bg", "9B30FF");
    return request;
}

void AdsManager::CreateRewardedVideo() {
    rewardedAd.emplace(*services.network, services.config.rewardedAdUnitId);
    rewardedAd->onLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->onFailedToLoad = [this](const char* message) { HandleRewardedAdFailedToLoad(message); };
    rewardedAd->onOpening = [this] { HandleRewardedAdOpening(); };
    rewardedAd->onFailedToShow = [this](const char* message) { HandleRewardedAdFailedToShow(message); };
    rewardedAd->onUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->onClosed = [this] { HandleRewardedAdClosed(); };
    // Load comes after the handlers are wired, so a result reported during the call itself still
    // reaches them.
    rewardedAd->Load(CreateRequest());
}

void AdsManager::CreateInterstitial() {
    // emplace destroys a previous interstitial first, so it leaves the network before this one joins.
    interstitialAd.emplace(*services.network, services.config.interstitialAdUnitId);
    interstitialAd->onLoaded = [this] { HandleAdLoaded(); };
    interstitialAd->onFailedToLoad = [this](const char* message) { HandleFailedToReceiveAd(message); };
    interstitialAd->onOpened = [this] { HandleAdOpened(); };
    interstitialAd->onClosed = [this] { HandleAdClosed(); };
    interstitialAd->onLeavingApplication = [this] { HandleAdLeavingApplication(); };
    interstitialAd->Load(CreateRequest());
}

void AdsManager::CreateBanner() {
    // emplace destroys a previous banner first, as for the interstitial.
    bannerView.emplace(*services.network, services.config.bannerAdUnitId, Engine::BannerSize::ADAPTIVE_FULL_WIDTH,
                       Engine::BannerPosition::BOTTOM);
    // Taps on the banner open and close it with nothing for the game to do.
    bannerView->onLoaded = [this] { HandleAdLoaded(); };
    // The banner shares its load handlers with the interstitial, so these log lines don't tell
    // which of the two ads they concern.
    bannerView->onFailedToLoad = [this](const char* message) { HandleFailedToReceiveAd(message); };
    bannerView->onLeavingApplication = [this] { HandleAdLeavingApplication(); };
    bannerView->Load(CreateRequest());
}

void AdsManager::ShowBanner() {
    if (!removeAd && bannerView) bannerView->Show();
}

void AdsManager::HideBanner() {
    if (bannerView) bannerView->Hide();
}

// Before nextIntTime the callback gets true at once. When the time has come but no ad is loaded, a
// load is started for a later request and the answer is again an immediate true. Only a shown ad
// delays the answer, until HandleAdClosed.
void AdsManager::ShowInterstitial(Callback callback) {
    ShowBanner();
    // Stored before Show, because HandleAdClosed takes the callback from this field.
    _intAdsuccess = callback;
    if (Now() >= nextIntTime) {
        if (interstitialAd->IsLoaded()) {
            interstitialAd->Show();
            return;
        }
        interstitialAd->Load(CreateRequest());
    }
    callback(true);
}

bool AdsManager::IsReadyRewardedVideo() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdsManager::ShowRewardedVideo(Callback callback) {
    // Cleared for each request, so a reward earned in an earlier video can't count for this one.
    hasReward = false;
    _success = callback;
    if (rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        // The answer now comes from HandleRewardedAdClosed, or from HandleRewardedAdFailedToShow
        // if the video can't start.
        return;
    }
    // This load serves a later attempt; the present request is answered with false.
    rewardedAd->Load(CreateRequest());
    callback(false);
}

void AdsManager::Rate() {
    hasShowMg = true;
    services.urlOpener->Open(services.config.storeLink);
}

void AdsManager::HandleAdLoaded() { KIV_LOG_INFO("HandleAdLoaded event received"); }

void AdsManager::HandleFailedToReceiveAd(const char* message) {
    KIV_LOG_INFO("HandleFailedToReceiveAd event received with message: %s", message);
}

void AdsManager::HandleAdOpened() { KIV_LOG_INFO("HandleAdOpened event received"); }

void AdsManager::HandleAdClosed() {
    KIV_LOG_INFO("HandleAdClosed event received");
    // The pause counts from the closing, not the opening: an ad closed at time 100 blocks the next
    // until 100 + INTERSTITIAL_PAUSE. It is set before the callback runs, so a request made from
    // there already meets the new limit.
    nextIntTime = Now() + INTERSTITIAL_PAUSE;
    // Taken before the call: the callback may ask for the next interstitial straight away.
    const Callback callback = std::exchange(_intAdsuccess, nullptr);
    callback(true);
    interstitialAd->Load(CreateRequest());
}

void AdsManager::HandleAdLeavingApplication() { KIV_LOG_INFO("HandleAdLeavingApplication event received"); }

void AdsManager::HandleRewardedAdLoaded() { KIV_LOG_INFO("HandleRewardedAdLoaded event received"); }

void AdsManager::HandleRewardedAdFailedToLoad(const char* message) {
    KIV_LOG_INFO("HandleRewardedAdFailedToLoad event received with message: %s", message);
}

void AdsManager::HandleRewardedAdOpening() { KIV_LOG_INFO("HandleRewardedAdOpening event received"); }

void AdsManager::HandleRewardedAdFailedToShow(const char* message) {
    KIV_LOG_INFO("HandleRewardedAdFailedToShow event received with message: %s", message);
    // The caller is waiting for an answer; a video that never showed earned nothing.
    const Callback callback = std::exchange(_success, nullptr);
    callback(false);
}

// Only notes the reward; the caller hears of it when the video closes. A video closed without this
// event answers false.
void AdsManager::HandleUserEarnedReward() { hasReward = true; }

void AdsManager::HandleRewardedAdClosed() {
    KIV_LOG_INFO("HandleRewardedAdClosed event received");
    // Emptied before the call, so a callback that requests another video keeps the new callback it
    // stores.
    const Callback callback = std::exchange(_success, nullptr);
    callback(hasReward);
}
