/*
 * Passes an interstitial's queued events on to its callbacks and logs refused shows.
 */
#include "Engine/Ads/InterstitialAd.h"

#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {

InterstitialAd::InterstitialAd(AdNetwork& network, std::string adUnitId)
    : FullScreenAd(network, AdFormat::INTERSTITIAL, std::move(adUnitId)) {}

void InterstitialAd::Deliver(AdEvent event, const char* message) {
    switch (event) {
        case AdEvent::LOADED: Fire(onLoaded); break;
        case AdEvent::FAILED_TO_LOAD: Fire(onFailedToLoad, message); break;
        case AdEvent::OPENED: Fire(onOpened); break;
        case AdEvent::CLOSED: Fire(onClosed); break;
        case AdEvent::LEAVING_APPLICATION: Fire(onLeavingApplication); break;
        case AdEvent::FAILED_TO_SHOW:
        case AdEvent::EARNED_REWARD: break;  // not raised for interstitials
    }
}

// Runs inside Show itself and queues nothing, so an owner waiting for onClosed gets no call. The
// advert stays loaded if another one was showing, but is spent after a simulated failure.
void InterstitialAd::RefuseShow(const char* message) {
    KIV_LOG_WARNING("InterstitialAd '%s': show refused: %s", AdUnitId().c_str(), message);
}

}  // namespace Engine
