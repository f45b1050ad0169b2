/*
 * Passes a rewarded video's queued events on to its callbacks; the format given to the base makes
 * AdNetwork use the rewarded length and pay the reward.
 */
#include "Engine/Ads/RewardedAd.h"

#include <utility>

namespace Engine {

RewardedAd::RewardedAd(AdNetwork& network, std::string adUnitId)
    : FullScreenAd(network, AdFormat::REWARDED, std::move(adUnitId)) {}

void RewardedAd::Deliver(AdEvent event, const char* message) {
    switch (event) {
        case AdEvent::LOADED: Fire(onLoaded); break;
        case AdEvent::FAILED_TO_LOAD: Fire(onFailedToLoad, message); break;
        case AdEvent::OPENED: Fire(onOpening); break;
        case AdEvent::FAILED_TO_SHOW: Fire(onFailedToShow, message); break;
        // Comes before the closed event in the same Update; destroying the advert in this callback
        // drops that event.
        case AdEvent::EARNED_REWARD: Fire(onUserEarnedReward); break;
        case AdEvent::CLOSED: Fire(onClosed); break;
        case AdEvent::LEAVING_APPLICATION: break;  // taps on a video raise nothing
    }
}

}  // namespace Engine
