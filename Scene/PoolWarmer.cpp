#include "Scene/PoolWarmer.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Environment.h"

namespace Scene {

namespace {

// The most live elements each pool reached over 200 000 autoplayed frames (all seven track
// styles, boosts, wins and losses), with about a quarter more on top.
constexpr int32_t kDecorations = 280, kPlates = 100, kSplashes = 20, kGems = 50, kGifts = 56, kJumpDisks = 16,
                  kFinishPlates = 32;

}  // namespace

void PoolWarmer::Start(Kiv::Application::Controller& owner) {
    controller = &owner;
    Kiv::Application::Elements& elements = *owner.elements;
    targets.clear();
    for (int32_t style = 1; style <= 7; ++style) targets.push_back({elements.Decoration(style), kDecorations});
    targets.push_back({elements.plate, kPlates});
    targets.push_back({elements.characterDecoration3, kSplashes});
    targets.push_back({elements.coin, kGems});
    targets.push_back({elements.chrGift, kGifts});
    targets.push_back({elements.jumpDisk, kJumpDisks});
    targets.push_back({elements.finishPlate, kFinishPlates});
    next = 0;
}

void PoolWarmer::Tick() {
    int32_t budget = kPerFrame;
    while (!Done() && budget > 0) {
        const Target& target = targets[next];
        const int32_t size = std::min(target.size, target.pool->parameters.capacity + budget);
        budget -= std::max(size - target.pool->parameters.capacity, 0);
        target.pool->Warm(size);
        if (target.pool->parameters.capacity >= target.size) ++next;
    }
    if (Done()) Finish();
}

void PoolWarmer::Finish() {
    // Created elements move under the world and stay there.
    Engine::GameObject* world = controller->environment->parent->gameObject;
    world->ReserveChildren(world->Children().size() + 7 * kDecorations + kPlates + kJumpDisks + kFinishPlates);
    enabled = false;
}

}  // namespace Scene
