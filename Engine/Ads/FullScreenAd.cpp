#include "Engine/Ads/FullScreenAd.h"

#include "Engine/Ads/AdNetwork.h"

namespace Engine {

void FullScreenAd::Show() {
    AdNetwork& network = Network();
    if (!IsLoaded()) {
        RefuseShow("Ad not loaded");
    } else if (network.IsShowingFullScreen()) {
        RefuseShow("Another advert is showing");
    } else if (network.TakeShowFailure()) {
        // A failed presentation uses the advert up, as an expired one would be.
        Spend();
        RefuseShow("Simulated show failure");
    } else {
        Spend();
        network.BeginFullScreen(this);
        Report(AdEvent::OPENED);
    }
}

}  // namespace Engine
