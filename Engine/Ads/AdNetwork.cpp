/*
 * Drives the adverts from one loop: Update counts loads down, then the full-screen advert, and
 * delivers the queue last, so what finishes in a frame is reported in that frame. Calls made
 * between updates only change state or queue events for that step. The advert list holds plain
 * pointers in creation order, which the adverts add and remove themselves.
 */
#include "Engine/Ads/AdNetwork.h"

#include <algorithm>
#include <utility>

#include "Engine/Ads/BannerAd.h"
#include "Engine/Ads/FullScreenAd.h"
#include "Engine/Core/Fatal.h"

namespace Engine {

AdNetwork::AdNetwork(AdNetworkConfig settings) : config(settings) {}

AdNetwork::~AdNetwork() {
    // Each advert keeps a pointer to the network and calls Forget through it when destroyed, so
    // none may outlive it.
    KIV_ASSERT(adCount == 0,
               "AdNetwork: destroyed while %zu adverts live (first '%s'); destroy the adverts, or the scene "
               "that holds them, before the network",
               adCount, adCount == 0 ? "" : ads[0]->AdUnitId().c_str());
}

void AdNetwork::Initialize(Action onComplete) {
    KIV_ASSERT(!initPending, "AdNetwork: Initialize called again before the first completed; initialise once");
    // Set at once, while initialized waits for the next Update; this flag is the one Ad::Load
    // checks.
    initializeCalled = true;
    initCompletion = std::move(onComplete);
    initPending = true;
}

void AdNetwork::Update(double unscaledDelta) {
    // Loads only queue their events here, so no callback can destroy an advert and shift the list
    // during this loop.
    for (std::size_t i = 0; i < adCount; ++i) ads[i]->AdvanceLoad(unscaledDelta);
    AdvanceFullScreen(unscaledDelta);
    DeliverQueued();
}

void AdNetwork::ClickBanner() {
    for (std::size_t i = 0; i < adCount; ++i) {
        // The format is tested first because the cast holds only for banners. A hidden or unloaded
        // banner takes no tap.
        if (ads[i]->Format() != AdFormat::BANNER || !static_cast<BannerAd*>(ads[i])->IsVisible()) continue;
        // The viewer follows the banner out of the app and comes back.
        Queue(ads[i], AdEvent::OPENED, "");
        Queue(ads[i], AdEvent::LEAVING_APPLICATION, "");
        Queue(ads[i], AdEvent::CLOSED, "");
    }
}

void AdNetwork::ClickFullScreen() {
    // Queued for either kind; RewardedAd::Deliver drops it.
    if (showing != nullptr) Queue(showing, AdEvent::LEAVING_APPLICATION, "");
}

FullScreenKind AdNetwork::Showing() const {
    if (showing == nullptr) return FullScreenKind::NONE;
    return showing->Format() == AdFormat::REWARDED ? FullScreenKind::REWARDED : FullScreenKind::INTERSTITIAL;
}

float AdNetwork::SecondsLeft() const {
    if (showing == nullptr) return 0.0f;
    return static_cast<float>(std::max(0.0, showDuration - showElapsed));
}

bool AdNetwork::CanClose() const {
    return showing != nullptr && showElapsed >= config.closeButtonDelay - TIME_TOLERANCE;
}

bool AdNetwork::Close() {
    if (!CanClose()) return false;
    // Only a request: AdvanceFullScreen acts on it in the next Update, and it forfeits the reward
    // even if that frame also reaches the end.
    closeRequested = true;
    return true;
}

bool AdNetwork::IsBannerVisible() const { return Status().bannerShown; }

AdNetworkStatus AdNetwork::Status() const {
    AdNetworkStatus status;
    // The flags are combined over the whole list, so one loaded advert of a format is enough to
    // set its flag.
    for (std::size_t i = 0; i < adCount; ++i) {
        const Ad* ad = ads[i];
        switch (ad->Format()) {
            case AdFormat::BANNER: status.bannerShown |= static_cast<const BannerAd*>(ad)->IsVisible(); break;
            case AdFormat::INTERSTITIAL: status.interstitialLoaded |= ad->IsLoaded(); break;
            case AdFormat::REWARDED: status.rewardedLoaded |= ad->IsLoaded(); break;
        }
    }
    status.showing = Showing();
    return status;
}

void AdNetwork::Register(Ad* ad) {
    KIV_ASSERT(adCount < MAX_ADS, "AdNetwork: more than %zu adverts for '%s'; destroy old ones or raise MAX_ADS",
               MAX_ADS, ad->AdUnitId().c_str());
    ads[adCount++] = ad;
}

void AdNetwork::Forget(Ad* ad) {
    // Keep the order of the others: loads that finish in the same update report in creation order.
    const auto end = ads.begin() + adCount;
    const auto found = std::find(ads.begin(), end, ad);
    if (found != end) {
        std::copy(found + 1, end, found);
        --adCount;
    }
    // Entries are blanked, not removed, because a callback may destroy an advert during delivery
    // and the loop there relies on fixed positions.
    for (std::size_t i = 0; i < queueCount; ++i)
        if (queue[i].ad == ad) queue[i].ad = nullptr;
    // The show ends here without a closed event, and the screen is free for another advert.
    if (showing == ad) showing = nullptr;
}

void AdNetwork::Queue(Ad* ad, AdEvent event, const char* message) {
    KIV_ASSERT(queueCount < MAX_QUEUED_EVENTS,
               "AdNetwork: more than %zu advert events between two updates (advert '%s'); something calls "
               "Load or Show in a loop",
               MAX_QUEUED_EVENTS, ad->AdUnitId().c_str());
    queue[queueCount++] = QueuedEvent{ad, event, message};
}

void AdNetwork::BeginFullScreen(FullScreenAd* ad) {
    showing = ad;
    showElapsed = 0.0;
    showDuration = ad->Format() == AdFormat::REWARDED ? config.rewardedSeconds : config.interstitialSeconds;
    // A close requested for an advert that was destroyed before the next Update is still set here
    // and would otherwise close this one.
    closeRequested = false;
}

// Reads and clears the flag in one step, so one FailNextShow fails one show. FullScreenAd::Show
// asks last, so a show refused for another reason does not use it up.
bool AdNetwork::TakeShowFailure() { return std::exchange(failNextShow, false); }

void AdNetwork::AdvanceFullScreen(double delta) {
    if (showing == nullptr) return;
    showElapsed += delta;
    // With the default closeButtonDelay of 0, a CLOSE viewer ends the advert in the first Update
    // after Show, without a reward.
    const bool closedEarly = closeRequested || (viewer == AdViewer::CLOSE && CanClose());
    if (!closedEarly && showElapsed < showDuration - TIME_TOLERANCE) return;
    // Cleared before the closed event is delivered, so its callback can already show another
    // advert.
    FullScreenAd* ad = std::exchange(showing, nullptr);
    closeRequested = false;
    if (!closedEarly && ad->Format() == AdFormat::REWARDED) Queue(ad, AdEvent::EARNED_REWARD, "");
    Queue(ad, AdEvent::CLOSED, "");
}

void AdNetwork::DeliverQueued() {
    if (initPending) {
        // Cleared before the completion runs, so that the completion may itself call Initialize.
        initPending = false;
        initialized = true;
        const Action completion = std::exchange(initCompletion, nullptr);
        completion();
    }
    // Only what was queued before delivery starts: events raised by the callbacks wait for the
    // next update, so a callback that shows or loads again cannot loop inside one update.
    const std::size_t count = queueCount;
    for (std::size_t i = 0; i < count; ++i) {
        const QueuedEvent entry = queue[i];
        // Null when the advert was destroyed after the event was queued, perhaps by an earlier
        // callback in this loop.
        if (entry.ad != nullptr) entry.ad->Deliver(entry.event, entry.message);
    }
    // With 3 events delivered and 2 raised meanwhile, entries 3 and 4 move to 0 and 1 and
    // queueCount drops from 5 to 2. Until then delivered entries still count towards
    // MAX_QUEUED_EVENTS.
    std::copy(queue.begin() + count, queue.begin() + queueCount, queue.begin());
    queueCount -= count;
}

}  // namespace Engine
