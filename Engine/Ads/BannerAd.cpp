/*
 * Passes a banner's queued events on to its callbacks; AdNetwork calls Deliver from its delivery
 * step.
 */
#include "Engine/Ads/BannerAd.h"

#include <utility>

namespace Engine {

BannerAd::BannerAd(AdNetwork& network, std::string adUnitId, BannerSize bannerSize, BannerPosition bannerPosition)
    : Ad(network, AdFormat::BANNER, std::move(adUnitId)), size(bannerSize), position(bannerPosition) {}

void BannerAd::Deliver(AdEvent event, const char* message) {
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added event that is not handled here.
    switch (event) {
        case AdEvent::LOADED: Fire(onLoaded); break;
        case AdEvent::FAILED_TO_LOAD: Fire(onFailedToLoad, message); break;
        case AdEvent::OPENED: Fire(onOpened); break;
        case AdEvent::LEAVING_APPLICATION: Fire(onLeavingApplication); break;
        case AdEvent::CLOSED: Fire(onClosed); break;
        case AdEvent::FAILED_TO_SHOW:
        case AdEvent::EARNED_REWARD: break;  // not raised for banners
    }
}

}  // namespace Engine
