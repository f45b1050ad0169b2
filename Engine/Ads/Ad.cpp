/*
 * Carries one advert through idle, loading and loaded, and ties its life to the network's list.
 * Load only starts a countdown; the network drives AdvanceLoad from its Update, which settles the
 * load and queues the result for delivery later in that same Update.
 */
#include "Engine/Ads/Ad.h"

#include <utility>

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Core/Fatal.h"

namespace Engine {

Ad::Ad(AdNetwork& owner, AdFormat kind, std::string unitId)
    : network(&owner), format(kind), adUnitId(std::move(unitId)) {
    // Runs last because Register reads the ad unit id for its message when the list is full.
    network->Register(this);
}

Ad::~Ad() { Destroy(); }

AdNetwork& Ad::Network() const {
    KIV_ASSERT(network != nullptr, "Ad '%s': used after Destroy; create a new advert instead", adUnitId.c_str());
    return *network;
}

void Ad::Load(const AdRequest& request) {
    AdNetwork& owner = Network();
    KIV_ASSERT(owner.initializeCalled, "Ad '%s': Load before AdNetwork::Initialize; initialise the network first",
               adUnitId.c_str());
    // The running load keeps its own request and countdown.
    if (state == LoadState::LOADING) return;
    lastRequest = request;
    state = LoadState::LOADING;
    loadLeft = owner.Config().loadDelay;
}

void Ad::Destroy() {
    if (network == nullptr) return;
    network->Forget(this);
    network = nullptr;
    // Without this a destroyed advert could still answer IsLoaded with true.
    state = LoadState::IDLE;
}

void Ad::Report(AdEvent event, const char* message) { Network().Queue(this, event, message); }

void Ad::AdvanceLoad(double delta) {
    if (state != LoadState::LOADING) return;
    loadLeft -= delta;
    // With a 0.5 s delay and 0.2 s frames, loadLeft goes 0.3, 0.1, -0.1 and the third Update
    // settles the load.
    if (loadLeft > AdNetwork::TIME_TOLERANCE) return;
    // The id comes from the scene's configuration: a missing one fails like a real refusal would.
    if (adUnitId.empty()) {
        // Already idle when the event is delivered, so the failure callback may call Load again.
        state = LoadState::IDLE;
        Report(AdEvent::FAILED_TO_LOAD, "Missing ad unit id");
    } else if (network->Fill(format) == AdFill::NONE) {
        state = LoadState::IDLE;
        Report(AdEvent::FAILED_TO_LOAD, "No fill");
    } else {
        state = LoadState::LOADED;
        Report(AdEvent::LOADED);
    }
}

}  // namespace Engine
