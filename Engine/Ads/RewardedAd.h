#pragma once

#include <string>

#include "Engine/Ads/FullScreenAd.h"
#include "Engine/Core/Function.h"

namespace Engine {

/// A full-screen video that pays the viewer a reward when watched to its end. Closed earlier,
/// it pays nothing. Events of one show: opening, then (when watched to the end) user earned
/// reward, then closed; a refused show raises failed to show instead.
class RewardedAd : public FullScreenAd {
public:
    RewardedAd(AdNetwork& network, std::string adUnitId);

    Action onLoaded;
    Function<void(const char* message)> onFailedToLoad;
    Action onOpening;
    Function<void(const char* message)> onFailedToShow;
    Action onUserEarnedReward;
    Action onClosed;

private:
    void Deliver(AdEvent event, const char* message) override;
    void RefuseShow(const char* message) override { Report(AdEvent::FAILED_TO_SHOW, message); }
};

}  // namespace Engine
