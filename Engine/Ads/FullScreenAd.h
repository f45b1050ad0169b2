#pragma once

#include "Engine/Ads/Ad.h"

namespace Engine {

/// An advert that covers the screen while shown (interstitial or rewarded video). Only one
/// full-screen advert shows at a time; the network runs its countdown and the simulated viewer.
class FullScreenAd : public Ad {
public:
    /// Puts the loaded advert on screen: the network reports it showing from this call on, its
    /// opened event comes with the next AdNetwork::Update, and the advert is spent. Without a
    /// loaded advert, while another one shows, or when the network was told to fail the next
    /// show, the show is refused (see RefuseShow).
    void Show();

protected:
    using Ad::Ad;

    /// What the advert kind does with a refused show; `message` says why.
    virtual void RefuseShow(const char* message) = 0;
};

}  // namespace Engine
