#pragma once

#include <string>

#include "Engine/Ads/AdRequest.h"
#include "Engine/Ads/AdTypes.h"

namespace Engine {

class AdNetwork;

/// Base of the three advert kinds: the advert's place in its network, its ad unit id and its load.
/// An advert registers with the network when made and leaves it when destroyed; the network must
/// outlive it. Adverts are neither copied nor moved (the network holds their address).
class Ad {
public:
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;
    virtual ~Ad();

    /// Starts a load; it finishes in the AdNetwork::Update that follows the network's load delay
    /// with a loaded or failed-to-load event. While a load is under way a new one is ignored; a
    /// loaded advert is loaded afresh.
    void Load(const AdRequest& request);
    bool IsLoaded() const { return state == LoadState::LOADED; }
    bool IsLoading() const { return state == LoadState::LOADING; }

    /// Leaves the network at once: no further events; any later Load or Show is a programming error.
    void Destroy();
    bool IsDestroyed() const { return network == nullptr; }

    AdFormat Format() const { return format; }
    const std::string& AdUnitId() const { return adUnitId; }
    /// The request of the latest load (empty before the first).
    const AdRequest& LastRequest() const { return lastRequest; }

protected:
    Ad(AdNetwork& network, AdFormat format, std::string adUnitId);

    /// The network; stops when the advert was destroyed.
    AdNetwork& Network() const;
    /// Queues an event of this advert for the next AdNetwork::Update.
    void Report(AdEvent event, const char* message = "");
    /// A shown advert is spent: it has to be loaded again before the next show.
    void Spend() { state = LoadState::IDLE; }
    /// Hands one event to the owner's callback; runs inside AdNetwork::Update only.
    virtual void Deliver(AdEvent event, const char* message) = 0;
    /// Calls a copy of the callback, so the callback may destroy its own advert.
    template <typename Callback, typename... Args>
    static void Fire(const Callback& callback, Args... args) {
        const Callback copy = callback;
        copy(args...);
    }

private:
    friend class AdNetwork;
    enum class LoadState { IDLE, LOADING, LOADED };

    /// Counts the load down by `delta` seconds and settles it with the network's fill.
    void AdvanceLoad(double delta);

    AdNetwork* network;
    AdFormat format;
    std::string adUnitId;
    AdRequest lastRequest;
    LoadState state = LoadState::IDLE;
    double loadLeft = 0.0;
};

}  // namespace Engine
