#pragma once

#include <string>

#include "Engine/Ads/FullScreenAd.h"
#include "Engine/Core/Function.h"

namespace Engine {

/// A full-screen advert between games. It runs for the network's interstitial time and closes
/// at its end, or earlier through the close button.
class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(AdNetwork& network, std::string adUnitId);

    Action onLoaded;
    Function<void(const char* message)> onFailedToLoad;
    Action onOpened;
    Action onClosed;
    /// The viewer tapped the advert while it showed.
    Action onLeavingApplication;

private:
    void Deliver(AdEvent event, const char* message) override;
    /// Interstitials have no failed-to-show event: a refused show is logged as a warning.
    void RefuseShow(const char* message) override;
};

}  // namespace Engine
